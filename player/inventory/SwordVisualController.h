#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "player/inventory/IEquipmentVisualController.h"

// Carries a character's sword model on its back and moves it into the hand and back, at zero local pose on each.
class SwordVisualController : public platform::Component, public IEquipmentVisualController {
public:
    platform::Ref<platform::Transform> sword;
    platform::Ref<platform::Transform> spineAnchor;
    platform::Ref<platform::Transform> handAnchor;

    template <class V>
    void Fields(V& v) {
        v("sword", sword);
        v("spineAnchor", spineAnchor);
        v("handAnchor", handAnchor);
    }

    void PickSwordInArm() override { MoveTo(handAnchor.Get()); }
    void PutSwordOnSpine() override { MoveTo(spineAnchor.Get()); }
    bool InHand() const;

private:
    void MoveTo(platform::Transform* anchor);
};
