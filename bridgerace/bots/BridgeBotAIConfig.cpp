/*
 * Registers the bots' gathering settings with the platform.
 */
#include "bridgerace/bots/BridgeBotAIConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(BridgeBotAIConfig);
