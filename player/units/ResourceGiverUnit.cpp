/*
 * Registers a marker component that adds no behaviour of its own.
 */
#include "player/units/ResourceGiverUnit.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(ResourceGiverUnit);
