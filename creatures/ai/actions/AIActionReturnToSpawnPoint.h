#pragma once
#include "creatures/ai/AIActionBase.h"
#include "creatures/ai/actions/AIActionReturnToSpawnPointConfig.h"

// Walks the unit back to its spawn point once it has strayed from it; a unit outside any monster zone counts as
// having the player outside.
class AIActionReturnToSpawnPoint : public AIActionBase<AIActionReturnToSpawnPointConfig> {
public:
    static constexpr float VALID_SQR_DISTANCE_TO_SPAWN = 1.0f;
    static constexpr float REACH_DISTANCE = 0.5f;

    using AIActionBase::AIActionBase;

    bool Available(AIContext& context) override;
    void Start(AIContext& context) override;
    AIActionResult Update(AIContext& context, AIActionUpdateMode updateMode) override;
    void Release(AIContext& context) override;
};
