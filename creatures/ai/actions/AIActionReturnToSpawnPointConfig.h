#pragma once
#include "creatures/ai/AIActionBaseConfig.h"

// Walks back to where the unit started.
class AIActionReturnToSpawnPointConfig : public AIActionBaseConfig {
public:
    bool OnlyWhenUserOutOfZone = true;
    float MaxDistanceToSpawn = 99;  // with the player in the zone, how far the unit may stray

    template <class V>
    void Fields(V& v) {
        v("OnlyWhenUserOutOfZone", OnlyWhenUserOutOfZone);
        v("MaxDistanceToSpawn", MaxDistanceToSpawn);
    }

    std::unique_ptr<IAIAction> CreateActionInstance() const override;
};
