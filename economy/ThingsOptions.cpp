/*
 * Registers the ThingsOptions asset type with the platform and defines nothing else.
 */
#include "economy/ThingsOptions.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(ThingsOptions);
