/*
 * Registers the sound event asset type that receivers play.
 */
#include "ui/sound/SoundEventConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(SoundEventConfig);
