/*
 * Fills the zone at creation and afterwards tops it up from a timed routine instead of at the
 * moment an object wears out. Mine goes through the standing objects, merges their results into
 * one and raises onMined once for the whole swing.
 */
#include "world/mining/MiningZoneDelayPartSpawner.h"

#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "world/buildings/Building.h"
#include "world/mining/MiningUnit.h"

#include <algorithm>

BLOCKYARD_REGISTER(MiningZoneDelayPartSpawner);
BLOCKYARD_REGISTER_METHOD(MiningZoneDelayPartSpawner, InitialSpawn);

using platform::Vector3;

void MiningZoneDelayPartSpawner::FillAtCreation() {
    portionToSpawn = std::clamp(portionToSpawn, 0, static_cast<int>(currentPositionsMap.size()));
    InitialSpawn();
    CheckZones();
}

void MiningZoneDelayPartSpawner::InitialSpawn() {
    // The shortfall is computed once, and the first failed spawn ends the loop instead of
    // retrying.
    for (int missing = count - Standing(); missing > 0; --missing)
        if (!SpawnNewOne()) break;
}

void MiningZoneDelayPartSpawner::OnEnable() {
    StartRoutine(Refill());
}

platform::Routine MiningZoneDelayPartSpawner::Refill() {
    for (;;) {
        // The wait comes first, so enabling the zone adds nothing until spawnDelay has passed.
        co_await platform::RealSeconds{spawnDelay};
        // With count 10, 9 standing and portionToSpawn 2, one object is spawned. A full zone gives
        // 0 or less, which skips both the loop and the event.
        const int portion = std::min(portionToSpawn, count - Standing());
        for (int i = 0; i < portion; ++i)
            if (!SpawnNewOne()) break;
        if (portion > 0) onChange.Raise(this);
    }
}

MiningResult MiningZoneDelayPartSpawner::Mine(MiningUnit* forUnit, int multiplier, float miningRange) {
    if (!forUnit) return MiningResult::Empty();
    const Vector3 offset = forUnit->transform()->forward() * miningOffsetMultiplier;
    const float range = miningRangeMultiplier * miningRange;
    MiningResult result;
    for (int i = 0; i < Standing(); ++i) {
        IMiningObject* object = currentZones[i].MiningObject.Get();
        if (!object) continue;
        const MiningResult hit = object->Mine(forUnit, multiplier, range, offset);
        if (!hit.Successes) continue;
        result.Successes = true;
        // Counts add up over the objects hit, while the position and kind are those of the last
        // one.
        result.SpawnedCount += hit.SpawnedCount;
        result.BlockPosition = hit.BlockPosition;
        result.ThingConfig = hit.ThingConfig;
        // A worn-out object has left the list during the hit: the next one now sits at i.
        if (i >= Standing() || currentZones[i].MiningObject.Get() != object) --i;
        if (!mineInRange) break;
    }
    if (!result.Successes) return MiningResult::Empty();
    onMined.Raise(result);
    return result;
}
