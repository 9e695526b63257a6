/*
 * Registers the component whose IsAlive answers true even at 0 health.
 */
#include "player/combat/ImmortalUnitHealth.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(ImmortalUnitHealth);
