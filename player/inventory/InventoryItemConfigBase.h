#pragma once
#include "platform/core/Resources.h"
#include "player/inventory/InventoryItemType.h"
#include "player/inventory/ItemCharacteristics.h"

#include <string>
#include <vector>

// One kind of equipment item, known by its asset name in the store and the cloud: its name, slot kind, tier,
// price and characteristics per upgrade level.
class InventoryItemConfigBase : public platform::DataAsset {
public:
    std::string firstKey;
    std::string secondKey;
    std::vector<std::string> keys;
    InventoryItemType ItemType = InventoryItemType::Weapon;
    int Tier = 0;
    int Price = 100;
    ItemCharacteristics BaseCharacteristics;
    std::vector<ItemCharacteristics> LevelsCharacteristics;
    // The icon's sprite name; the UI layer resolves it.
    std::string VisualSprite;
    float VisualScale = 0.6f;

    template <class V>
    void Fields(V& v) {
        v("firstKey", firstKey);
        v("secondKey", secondKey);
        v("keys", keys);
        v("ItemType", ItemType);
        v("Tier", Tier);
        v("Price", Price);
        v("BaseCharacteristics", BaseCharacteristics);
        v("LevelsCharacteristics", LevelsCharacteristics);
        v("VisualSprite", VisualSprite);
        v("VisualScale", VisualScale);
    }

    // The display name, its words localised; a "#" in the second word's text puts that word first.
    std::string LocalizedText() const;
};
