/*
 * Registers the catalogue and looks items up by a linear search on the asset name, passing over
 * null entries.
 */
#include "player/AllInventoryItemsConfig.h"

#include "platform/core/Registration.h"
#include "player/inventory/InventoryItemConfigBase.h"

BLOCKYARD_REGISTER(AllInventoryItemsConfig);

InventoryItemConfigBase* AllInventoryItemsConfig::GetItem(std::string_view itemName) const {
    for (InventoryItemConfigBase* item : AllItems)
        if (item && item->Name() == itemName) return item;
    return nullptr;
}
