/*
 * Registers ThingType with the platform and defines nothing else.
 */
#include "economy/ThingType.h"

#include "platform/core/Registration.h"
#include "ui/SoundEventConfig.h"

BLOCKYARD_REGISTER(ThingType);
