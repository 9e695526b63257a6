#include "world/traversal/BungieController.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(BungieController);
