/*
 * Registers the config and makes actions that read targetType and maxDistance through the pointer
 * passed here.
 */
#include "creatures/ai/actions/AIActionFindTargetConfig.h"

#include "creatures/ai/actions/AIActionFindTarget.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(AIActionFindTargetConfig);

std::unique_ptr<IAIAction> AIActionFindTargetConfig::CreateActionInstance() const {
    return std::make_unique<AIActionFindTarget>(this);
}
