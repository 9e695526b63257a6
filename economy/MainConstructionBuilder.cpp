/*
 * Registers the MainConstructionBuilder component with the platform and defines nothing else.
 */
#include "economy/MainConstructionBuilder.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(MainConstructionBuilder);
