/*
 * Registers the farm settings asset; its fields live in the header.
 */
#include "economy/farms/FarmConfig.h"

#include "economy/things/ThingConfig.h"
#include "platform/core/Registration.h"
#include "platform/ui/Sprite.h"

BLOCKYARD_REGISTER(FarmConfig);
