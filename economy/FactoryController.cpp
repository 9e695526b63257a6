/*
 * Registers the FactoryController component with the platform and defines nothing else.
 */
#include "economy/FactoryController.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(FactoryController);
