#include "world/traversal/Stairs.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(Stairs);
