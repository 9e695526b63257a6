/*
 * Registers the audio settings asset type with the platform, nothing more.
 */
#include "ui/sound/SoundGlobalConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(SoundGlobalConfig);
