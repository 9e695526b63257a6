/*
 * Registers the map's pointer receiver, which adds no behaviour to EventTrigger.
 */
#include "worldmap/BackEventTrigger.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(BackEventTrigger);
