/*
 * Registers the InterstitialsConfig asset type through the platform's registration macro.
 */
#include "progression/InterstitialsConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(InterstitialsConfig);
