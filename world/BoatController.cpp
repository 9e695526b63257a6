/*
 * Does nothing but register BoatController through the platform's registration macro.
 */
#include "world/BoatController.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(BoatController);
