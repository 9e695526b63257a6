/*
 * Registers the EnvironmentConfig asset type, whose code is all in its header.
 */
#include "world/environment/EnvironmentConfig.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Registration.h"
#include "platform/render/Material.h"

BLOCKYARD_REGISTER(EnvironmentConfig);
