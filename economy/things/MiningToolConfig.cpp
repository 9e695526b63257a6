/*
 * Registers the tool asset type, which adds no data itself.
 */
#include "economy/things/MiningToolConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(MiningToolConfig);
