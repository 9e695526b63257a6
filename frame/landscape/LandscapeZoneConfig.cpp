/*
 * Registers the landscape zone asset type with the platform.
 */
#include "frame/landscape/LandscapeZoneConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(LandscapeZoneConfig);
