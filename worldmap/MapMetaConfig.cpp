/*
 * Registers MapMetaConfig, a data asset that so far declares no fields.
 */
#include "worldmap/MapMetaConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(MapMetaConfig);
