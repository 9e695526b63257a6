/*
 * Registers the RotationCameraSettings asset type, whose code is all in its header.
 */
#include "world/cameras/RotationCameraSettings.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(RotationCameraSettings);
