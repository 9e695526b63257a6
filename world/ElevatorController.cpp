/*
 * Does nothing but register ElevatorController through the platform's registration macro.
 */
#include "world/ElevatorController.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(ElevatorController);
