/*
 * Registers the config and makes waiting actions, each of which keeps its own end time.
 */
#include "creatures/ai/actions/AIActionWaitConfig.h"

#include "creatures/ai/actions/AIActionWait.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(AIActionWaitConfig);

std::unique_ptr<IAIAction> AIActionWaitConfig::CreateActionInstance() const {
    return std::make_unique<AIActionWait>(this);
}
