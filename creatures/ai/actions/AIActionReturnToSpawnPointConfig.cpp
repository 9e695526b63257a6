/*
 * Registers the config and makes return actions that read the zone rule and distance limit from
 * this config.
 */
#include "creatures/ai/actions/AIActionReturnToSpawnPointConfig.h"

#include "creatures/ai/actions/AIActionReturnToSpawnPoint.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(AIActionReturnToSpawnPointConfig);

std::unique_ptr<IAIAction> AIActionReturnToSpawnPointConfig::CreateActionInstance() const {
    return std::make_unique<AIActionReturnToSpawnPoint>(this);
}
