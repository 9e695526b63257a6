/*
 * Registers the config and makes walking actions, each with its own record of where the target
 * stood.
 */
#include "creatures/ai/actions/AIActionGoToTargetConfig.h"

#include "creatures/ai/actions/AIActionGoToTarget.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(AIActionGoToTargetConfig);

std::unique_ptr<IAIAction> AIActionGoToTargetConfig::CreateActionInstance() const {
    return std::make_unique<AIActionGoToTarget>(this);
}
