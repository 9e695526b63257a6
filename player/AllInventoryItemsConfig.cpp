#include "player/AllInventoryItemsConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(AllInventoryItemsConfig);
