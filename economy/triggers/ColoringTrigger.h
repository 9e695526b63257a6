#pragma once
#include "economy/things/Thing.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class BackPackController;
class ThingConfig;
class ThingsPositionManager;

// Takes one thing of a kind from the first backpack that brings it and keeps it on its own node for the rest of
// the scene; later visits take nothing.
class ColoringTrigger : public platform::Component {
public:
    ThingConfig* targetThing = nullptr;

    template <class V>
    void Fields(V& v) {
        v("targetThing", targetThing);
    }

    bool IsNeedOne() const { return isNeedOne; }
    const ThingPtr& KeptThing() const { return keptThing; }

    void Awake() override;
    void OnTriggerEnter(platform::Collider* other) override;

private:
    void GetPlane();

    platform::Ref<BackPackController> backPackController;
    platform::Ref<ThingsPositionManager> positionManager;
    ThingPtr keptThing;
    bool isNeedOne = true;
};
