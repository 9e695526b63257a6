#pragma once
#include "platform/core/Resources.h"
#include "player/inventory/InventoryItemConfigBase.h"

#include <vector>

// The items a player is given from a level on, so that he never fights bare-handed.
class AutoEquipmentConfig : public platform::DataAsset {
public:
    struct EquipmentForLevels {
        int FromLevel = 0;
        std::vector<InventoryItemConfigBase*> RequiredItems;

        template <class V>
        void Fields(V& v) {
            v("FromLevel", FromLevel);
            v("RequiredItems", RequiredItems);
        }
    };

    // In ascending FromLevel.
    std::vector<EquipmentForLevels> equipments;

    template <class V>
    void Fields(V& v) {
        v("equipments", equipments);
    }

    // The items of the last entry whose FromLevel is at most the level (counted from 1); null when none.
    const std::vector<InventoryItemConfigBase*>* GetAutoRequiredItems(int level) const;
};
