#include "world/traversal/SledHill.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(SledHill);
