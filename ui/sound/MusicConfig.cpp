/*
 * Registers the music asset type that the music controller plays from.
 */
#include "ui/sound/MusicConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(MusicConfig);
