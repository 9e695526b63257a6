/*
 * Registers the bot configuration asset type with the platform.
 */
#include "bridgerace/BridgeBotAIConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(BridgeBotAIConfig);
