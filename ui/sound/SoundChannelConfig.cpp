/*
 * Registers the sound channel asset type, which has no fields.
 */
#include "ui/sound/SoundChannelConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(SoundChannelConfig);
