/*
 * Holds the slot layout as a plain list that CharacterEquipmentController reads in its Awake.
 */
#pragma once
#include "platform/core/Resources.h"
#include "player/inventory/InventoryItemType.h"

#include <string>
#include <vector>

// A character's slot layout: how many slots of each item kind it has.
class InventoryEquipmentConfig : public platform::DataAsset {
public:
    struct EquipmentTypeWithCount {
        std::string name;
        InventoryItemType ItemType = InventoryItemType::Weapon;
        // Zero or less leaves the kind known but without slots.
        int Count = 1;

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("ItemType", ItemType);
            v("Count", Count);
        }
    };

    // Each kind should appear once, since the controller ignores repeats.
    std::vector<EquipmentTypeWithCount> allowedEquipments;

    template <class V>
    void Fields(V& v) {
        v("allowedEquipments", allowedEquipments);
    }

    const std::vector<EquipmentTypeWithCount>& AllowedEquipments() const { return allowedEquipments; }
};
