#pragma once
#include "platform/core/Event.h"
#include "player/inventory/InventoryItemsMap.h"
#include "player/inventory/InventorySaveToJson.h"

#include <string>

class InventoryItemConfigBase;

// The equipment items the player owns, grouped by configuration: kept in the preferences store, written to and
// applied from the cloud object "Inventory", granted per level (auto-equipment) and sold for money.
class InventoryDataController {
public:
    static constexpr const char* AllItemsCountKey = "allkskscntxt";
    // Bounds on stored counts: a count beyond them is logged and cut.
    static constexpr int MAX_STORED_ENTRIES = 1024;
    static constexpr int MAX_STORED_ITEMS = 256;

    // Loads the store at once.
    InventoryDataController();
    void OnTovikInitialized() {}

    // Rebuilds the items from the preferences store, then grants the level's items.
    void Load();
    // Writes the items to the preferences store, flushes it, raises OnSaved.
    void Save();
    InventorySaveToJson SaveForCloud() const;
    // Replaces the items by the record's; nothing for no record or no items.
    void LoadFromCloud(const std::optional<InventorySaveToJson>& data);
    void SmartClearAllPlayerItems() { AllPlayerItems.Clear(); }
    // Grants the items the current level requires, one per kind the player has no entry of.
    void AutoEquipment();
    InventoryItemPtr AddItem(InventoryItemConfigBase* itemConfig);
    // Buys one item for its price; nothing without enough money.
    void BuyItem(InventoryItemConfigBase* itemConfig);
    bool RemoveItem(const InventoryItemPtr& item);
    InventoryItemPtr GetFirst(const InventoryItemConfigBase* itemConfig) const;
    bool Contains(const InventoryItemConfigBase* itemConfig) const;
    // The developer menu's grant: one of every catalogue item the player owns none of.
    void GrantAllItems();

    static std::string GetSavedItemNameKey(int id);
    static std::string GetSavedItemsCountKey(const InventoryItemConfigBase* config);
    static std::string GetItemEquippedKey(const InventoryItemConfigBase* config, int id);
    static std::string GetItemLevelKey(const InventoryItemConfigBase* config, int id);

    InventoryItemsMap AllPlayerItems;
    platform::Event<const InventoryItemPtr&> OnItemAdded;
    platform::Event<const InventoryItemPtr&> OnItemRemoved;
    platform::Event<> OnSaved;
};
