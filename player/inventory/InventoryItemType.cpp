/*
 * Finds a kind's name by scanning the enum's table; unlisted values give "Unknown".
 */
#include "player/inventory/InventoryItemType.h"

const char* ToString(InventoryItemType type) {
    for (const auto& [name, value] : platform::EnumNames<InventoryItemType>::values)
        if (value == type) return name;
    return "Unknown";
}
