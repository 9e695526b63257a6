/*
 * Does nothing but register BungieController through the platform's registration macro.
 */
#include "world/BungieController.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(BungieController);
