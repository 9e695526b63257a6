/*
 * Registers both observer classes, whose behaviour is written entirely inline.
 */
#include "player/units/OnTriggerObserver.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(OnTriggerObserver);
BLOCKYARD_REGISTER(PVEZoneTriggerObserver);
