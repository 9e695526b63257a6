/*
 * Registers the config and picks the items for a level by searching the entries from the last one
 * back.
 */
#include "player/AutoEquipmentConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(AutoEquipmentConfig);

const std::vector<InventoryItemConfigBase*>* AutoEquipmentConfig::GetAutoRequiredItems(int level) const {
    // With entries from levels 1 and 5, level 4 skips the second and takes the first.
    for (auto it = equipments.rbegin(); it != equipments.rend(); ++it)
        if (it->FromLevel <= level) return &it->RequiredItems;
    return nullptr;
}
