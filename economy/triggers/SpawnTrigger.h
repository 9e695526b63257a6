#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class BackPackController;
class ThingConfig;

// Hands things of one kind, one every SPAWN_DELAY seconds, to the backpack of the character standing inside.
class SpawnTrigger : public platform::Component {
public:
    static constexpr float SPAWN_DELAY = 0.4f;

    ThingConfig* thingToSpawn = nullptr;

    template <class V>
    void Fields(V& v) {
        v("thingToSpawn", thingToSpawn);
    }

    BackPackController* CurrentBackPack() const { return backPackController.Get(); }

    // A character with a backpack takes the trigger over; objects without one change nothing.
    void OnTriggerEnter(platform::Collider* other) override;
    // Spawning stops when the served character leaves.
    void OnTriggerExit(platform::Collider* other) override;

private:
    platform::Routine SpawnRoutine();

    platform::Ref<BackPackController> backPackController;
    platform::RoutineHandle spawning;
};
