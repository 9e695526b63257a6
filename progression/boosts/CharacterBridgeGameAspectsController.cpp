/*
 * Registers the bridge-race boost controller, whose overrides are defined inline in its header.
 */
#include "progression/boosts/CharacterBridgeGameAspectsController.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(CharacterBridgeGameAspectsController);
