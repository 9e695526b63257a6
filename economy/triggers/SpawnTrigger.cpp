/*
 * Runs a timed loop that creates things at this node and puts them in the current visitor's
 * backpack. Entering starts the loop and leaving ends it; both work through backPackController,
 * which the loop reads afresh on each pass.
 */
#include "economy/triggers/SpawnTrigger.h"

#include "economy/backpack/BackPackController.h"
#include "economy/things/ThingConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

BLOCKYARD_REGISTER(SpawnTrigger);

void SpawnTrigger::OnTriggerEnter(platform::Collider* other) {
    auto* backpack = other ? other->GetComponent<BackPackController>() : nullptr;
    if (!backpack) return;
    backPackController = backpack;
    // One routine serves whoever is inside: a second entry must not double the pace.
    StopRoutine(spawning);
    spawning = StartRoutine(SpawnRoutine());
}

void SpawnTrigger::OnTriggerExit(platform::Collider* other) {
    auto* backpack = other ? other->GetComponent<BackPackController>() : nullptr;
    // If A enters, then B, the trigger serves B; A leaving must not stop B's supply.
    if (!backpack || backpack != backPackController.Get()) return;
    StopRoutine(spawning);
    backPackController = nullptr;
}

platform::Routine SpawnTrigger::SpawnRoutine() {
    while (true) {
        BackPackController* backpack = backPackController.Get();
        if (backpack && thingToSpawn && backpack->CanAddThing(thingToSpawn)) {
            backpack->AddThing(
                thingToSpawn->CrateOne(transform()->position(), platform::IdentityRotation(), platform::Vector3(1)),
                false);
        }
        // Waits even when nothing was added; otherwise a full backpack would keep the loop
        // spinning without ever yielding.
        co_await platform::Seconds{SPAWN_DELAY};
    }
}
