#include "player/AutoEquipmentConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(AutoEquipmentConfig);
