#include "world/traversal/Teleport.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(Teleport);
