#pragma once
#include "platform/core/Resources.h"

#include <string_view>
#include <vector>

class InventoryItemConfigBase;

// The catalogue of every equipment item.
class AllInventoryItemsConfig : public platform::DataAsset {
public:
    std::vector<InventoryItemConfigBase*> AllItems;

    template <class V>
    void Fields(V& v) {
        v("AllItems", AllItems);
    }

    // The first entry whose asset name is exactly itemName; null for none.
    InventoryItemConfigBase* GetItem(std::string_view itemName) const;
};
