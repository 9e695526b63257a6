/*
 * Registers the slot layout asset type under its class name.
 */
#include "player/inventory/InventoryEquipmentConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(InventoryEquipmentConfig);
