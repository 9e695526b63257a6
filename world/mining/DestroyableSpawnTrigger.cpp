#include "world/mining/DestroyableSpawnTrigger.h"

#include "economy/backpack/BackPackController.h"
#include "economy/things/ThingConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/physics/Collider.h"
#include "player/combat/HealthExtensions.h"
#include "world/mining/Durability.h"

BLOCKYARD_REGISTER(DestroyableSpawnTrigger);

void DestroyableSpawnTrigger::Awake() {
    if (lostDurability <= 0) {
        // Nothing would ever wear it: it would give for ever.
        platform::Log::Error("DestroyableSpawnTrigger {0}: lostDurability {1} must be above 0", gameObject()->Name(),
                             lostDurability);
        lostDurability = 0;
    }
}

void DestroyableSpawnTrigger::OnTriggerEnter(platform::Collider* other) {
    if (!other) return;
    backPackController = other->GetComponent<BackPackController>();
    durability = GetComponent<::Durability>();
    if (!durability || durability->CurrentHealth() <= 0 || lostDurability <= 0) return;
    StartRoutine(Give());
}

void DestroyableSpawnTrigger::OnTriggerExit(platform::Collider* /*other*/) {
    StopAllRoutines();
}

platform::Routine DestroyableSpawnTrigger::Give() {
    while (durability && durability->CurrentHealth() >= lostDurability) {
        co_await platform::Seconds{timeDelay};
        BackPackController* backpack = backPackController.Get();
        if (!backpack || !thingToSpawn || !backpack->CanAddThing(thingToSpawn)) continue;
        ThingPtr thing =
            thingToSpawn->CrateOne(transform()->position(), platform::IdentityRotation(), platform::Vectors::one);
        if (!thing) continue;
        backpack->AddThing(thing, false);
        HealthExtensions::DoDamage(durability.Get(), lostDurability, gameObject());
    }
}
