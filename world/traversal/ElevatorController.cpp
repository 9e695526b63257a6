#include "world/traversal/ElevatorController.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(ElevatorController);
