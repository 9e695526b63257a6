#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "player/inventory/InventoryItem.h"
#include "player/inventory/InventoryItemType.h"
#include "player/inventory/ItemCharacteristics.h"

#include <cstdint>
#include <map>
#include <vector>

class InventoryEquipmentConfig;
class InventoryItemConfigBase;
class InventoryItemsMap;

// What a character wears: a fixed number of slots per item kind, filled with owned items, and the sum of the worn
// items' characteristics. An item is worn in one slot at most, and its EquippedSlot names that slot (-1 for none).
class CharacterEquipmentController : public platform::Component {
public:
    InventoryEquipmentConfig* inventoryEquipmentConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        v("inventoryEquipmentConfig", inventoryEquipmentConfig);
    }

    void Awake() override;

    // Wears every item whose stored slot is 0 or above in that slot.
    void Initialize(const InventoryItemsMap& items);
    // Puts the item into a slot of its kind. With useAutoSlot the first empty slot, else the one holding the
    // lowest tier not above the item's; with equipBest as well, nothing when every slot holds a better item.
    void EquipItemInSlot(const InventoryItemPtr& item, int8_t slotId, bool useAutoSlot, bool equipBest);
    void SetItemSlot(const InventoryItemPtr& item, int8_t slotId);
    void UnequipItem(const InventoryItemPtr& item) { SetItemSlot(item, -1); }
    bool Contains(const InventoryItemConfigBase* config) const;
    // Upgrades a worn item: pays for its next level when affordable, then recalculates.
    void UpgradeItem(const InventoryItemPtr& item);
    // Empties the slots and fills them again from the inventory.
    void Reset();
    void RecalculateEquipmentStats();
    // The stat's sum, 0 when no worn item has it.
    float Stat(ItemCharacteristicsType type) const;

    bool IsInitialized = false;
    std::map<InventoryItemType, std::vector<InventoryItemPtr>> Equipment;
    std::map<ItemCharacteristicsType, float> EquipmentStats;
    platform::Event<> OnItemEquiped;
    platform::Event<> OnItemUpgraded;
    platform::Event<> OnItemStatsChanged;
    platform::Event<> OnInitialized;

private:
    // The slot of its kind that holds this very item; -1 for none.
    int SlotHolding(const InventoryItemPtr& item) const;
};
