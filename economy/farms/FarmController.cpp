#include "economy/farms/FarmController.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(FarmController);
