/*
 * Registers the AllAnimalsConfig asset type through the platform's registration macro.
 */
#include "progression/AllAnimalsConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(AllAnimalsConfig);
