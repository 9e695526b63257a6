/*
 * Registers the bridge-race level controller with the platform.
 */
#include "bridgerace/InGameControllerBridge.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(InGameControllerBridge);
