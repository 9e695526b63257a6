/*
 * Looks up item lists by scanning the entries for the same configuration pointer, so two
 * configurations with equal contents are still separate entries.
 */
#include "player/inventory/InventoryItemsMap.h"

std::vector<InventoryItemPtr>* InventoryItemsMap::Find(const InventoryItemConfigBase* config) {
    for (Entry& entry : entries)
        if (entry.config == config) return &entry.items;
    return nullptr;
}

const std::vector<InventoryItemPtr>* InventoryItemsMap::Find(const InventoryItemConfigBase* config) const {
    for (const Entry& entry : entries)
        if (entry.config == config) return &entry.items;
    return nullptr;
}

std::vector<InventoryItemPtr>& InventoryItemsMap::Ensure(InventoryItemConfigBase* config) {
    if (auto* items = Find(config)) return *items;
    // Growing the vector can move the entries, so list pointers and references obtained earlier
    // must not be used after this.
    entries.push_back({config, {}});
    return entries.back().items;
}
