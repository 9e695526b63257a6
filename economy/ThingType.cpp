#include "economy/ThingType.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(ThingType);
