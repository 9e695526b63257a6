#pragma once
#include "platform/core/Component.h"

class BackPackController;
class Durability;
class ThingConfig;

// A standing object that, while a character stays by it, puts its kind straight into that character's backpack
// every timeDelay seconds, wearing lostDurability per thing given; once worn below that it gives nothing more.
class DestroyableSpawnTrigger : public platform::Component {
public:
    ThingConfig* thingToSpawn = nullptr;
    int lostDurability = 5;
    float timeDelay = 2;

    template <class V>
    void Fields(V& v) {
        v("thingToSpawn", thingToSpawn);
        v("lostDurability", lostDurability);
        v("timeDelay", timeDelay);
    }

    void Awake() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

    ::Durability* Durability() const { return durability.Get(); }

private:
    platform::Routine Give();

    platform::Ref<BackPackController> backPackController;
    platform::Ref<::Durability> durability;
};
