/*
 * Does nothing but register Teleport through the platform's registration macro.
 */
#include "world/Teleport.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(Teleport);
