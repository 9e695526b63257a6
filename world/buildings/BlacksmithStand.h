#pragma once
#include "frame/states/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class IPlayerUnit;

// The blacksmith's forge: his panel opens as the player comes near and closes as he walks away; closed by hand,
// it opens again on the next visit. Nothing opens once the level is finished.
class BlacksmithStand : public platform::Component {
public:
    float showRadius = 2.5f;  // metres, on the ground

    template <class V>
    void Fields(V& v) {
        v("showRadius", showRadius);
    }

    void Start() override;
    void Update() override;

    bool PlayerNear() const { return playerNear; }

private:
    static bool PanelOpen();

    platform::Ref<IPlayerUnit> player;
    bool playerNear = false;
    bool finished = false;
    platform::Subscription stateChanged_;
};
