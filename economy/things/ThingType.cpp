/*
 * Registers the thing family asset, which holds data only.
 */
#include "economy/things/ThingType.h"

#include "platform/core/Registration.h"
#include "ui/sound/SoundEventConfig.h"

BLOCKYARD_REGISTER(ThingType);
