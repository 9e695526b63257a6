/*
 * Does nothing but register MiningToolConfig through the platform's registration macro.
 */
#include "world/MiningToolConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(MiningToolConfig);
