#pragma once
#include "world/mining/MiningZoneSpawner.h"

// A spawner that refills by portions: up to count objects, portionToSpawn at most every spawnDelay seconds of real
// time while it is enabled. A hit is measured from in front of the miner and may fell every object in reach.
class MiningZoneDelayPartSpawner : public MiningZoneSpawner {
public:
    bool mineInRange = false;
    int portionToSpawn = 2;
    float spawnDelay = 10;
    float miningOffsetMultiplier = 1;
    float miningRangeMultiplier = 1;

    template <class V>
    void Fields(V& v) {
        MiningZoneSpawner::Fields(v);
        v("mineInRange", mineInRange);
        v("portionToSpawn", portionToSpawn);
        v("spawnDelay", spawnDelay);
        v("miningOffsetMultiplier", miningOffsetMultiplier);
        v("miningRangeMultiplier", miningRangeMultiplier);
    }

    void OnEnable() override;

    MiningResult Mine(MiningUnit* forUnit, int multiplier, float miningRange) override;
    // Only drops the worn-out objects: refilling is the routine's.
    void CheckZones() override { RemoveWornOut(); }
    // Spawns until count objects stand, as at creation.
    void InitialSpawn();

protected:
    void FillAtCreation() override;
    bool PlacesWithoutFreePoint() const override { return false; }

private:
    platform::Routine Refill();
};
