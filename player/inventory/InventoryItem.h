#pragma once
#include "player/inventory/ItemCharacteristics.h"

#include <cstdint>
#include <memory>
#include <vector>

class InventoryItemConfigBase;

// One owned copy of an equipment item: its upgrade level (-1 the base) and the slot it is worn in (-1 none).
class InventoryItem {
public:
    InventoryItem(InventoryItemConfigBase* config, int8_t equippedSlot, int32_t level)
        : Config(config), EquippedSlot(equippedSlot), Level(level) {}

    InventoryItemConfigBase* Config = nullptr;
    int8_t EquippedSlot = -1;
    int32_t Level = -1;

    bool IsEquipped() const { return EquippedSlot >= 0; }
    bool Upgradable() const;
    bool MaxLevelReached() const;
    // The price of the next level; -1 when there is none.
    int GetUpgradePrice() const;
    bool AbleUpgrade() const;
    // Pays for and takes the next level when affordable.
    void Upgrade();
    // Every characteristic type's value at that level: from the highest level at or below it that defines the
    // type, else from the base.
    std::vector<CharacteristicsInfo> GetCharacteristics(int level) const;
    void SetEquippedSlot(int8_t slot) { EquippedSlot = slot; }
};

using InventoryItemPtr = std::shared_ptr<InventoryItem>;
