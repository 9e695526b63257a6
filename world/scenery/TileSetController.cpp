/*
 * Registers a component that has neither fields to load nor behaviour.
 */
#include "world/scenery/TileSetController.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(TileSetController);
