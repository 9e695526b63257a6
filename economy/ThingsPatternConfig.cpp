/*
 * Registers the ThingsPatternConfig asset type with the platform and defines nothing else.
 */
#include "economy/ThingsPatternConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(ThingsPatternConfig);
