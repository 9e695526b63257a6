/*
 * Registers the config that does nothing and makes a new AIActionEmpty on each call.
 */
#include "creatures/ai/actions/AIActionEmptyConfig.h"

#include "creatures/ai/actions/AIActionEmpty.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(AIActionEmptyConfig);

std::unique_ptr<IAIAction> AIActionEmptyConfig::CreateActionInstance() const {
    return std::make_unique<AIActionEmpty>(this);
}
