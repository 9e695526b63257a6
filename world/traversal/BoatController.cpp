#include "world/traversal/BoatController.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(BoatController);
