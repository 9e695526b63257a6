/*
 * Registers the DropItemConfig asset type with the platform and defines nothing else.
 */
#include "economy/DropItemConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(DropItemConfig);
