#pragma once
#include "player/inventory/InventoryItem.h"

#include <vector>

class InventoryItemConfigBase;

// Owned items grouped by their configuration, the entries in the order they were added; an entry may hold an
// empty list.
class InventoryItemsMap {
public:
    struct Entry {
        InventoryItemConfigBase* config = nullptr;
        std::vector<InventoryItemPtr> items;
    };

    const std::vector<Entry>& Entries() const { return entries; }
    std::vector<Entry>& Entries() { return entries; }
    // Null when the configuration has no entry.
    std::vector<InventoryItemPtr>* Find(const InventoryItemConfigBase* config);
    const std::vector<InventoryItemPtr>* Find(const InventoryItemConfigBase* config) const;
    // The configuration's list, added empty when missing.
    std::vector<InventoryItemPtr>& Ensure(InventoryItemConfigBase* config);
    void Clear() { entries.clear(); }
    size_t Size() const { return entries.size(); }

private:
    std::vector<Entry> entries;
};
