/*
 * Registers SmartVibroHelper, which the vibration controller adds to its scene object.
 */
#include "ui/haptics/SmartVibroHelper.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(SmartVibroHelper);
