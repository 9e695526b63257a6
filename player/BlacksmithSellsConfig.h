/*
 * Holds the sale lists by starting level and passes them, field by field, to a visitor through the
 * Fields templates.
 */
#pragma once
#include "platform/core/Resources.h"
#include "player/inventory/InventoryItemConfigBase.h"

#include <vector>

// What the blacksmith sells, from a level on.
class BlacksmithSellsConfig : public platform::DataAsset {
public:
    struct BlacksmithSalesOnLevels {
        int FromLevel = 0;
        std::vector<InventoryItemConfigBase*> SelledItems;

        template <class V>
        void Fields(V& v) {
            v("FromLevel", FromLevel);
            v("SelledItems", SelledItems);
        }
    };

    std::vector<BlacksmithSalesOnLevels> blacksmithSales;

    template <class V>
    void Fields(V& v) {
        v("blacksmithSales", blacksmithSales);
    }

    // Returns a reference, valid while the config lives; later changes to the list show through
    // it.
    const std::vector<BlacksmithSalesOnLevels>& BlacksmithSales() const { return blacksmithSales; }
};
