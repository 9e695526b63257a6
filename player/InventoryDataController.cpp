/*
 * Keeps the player's items in memory, grouped by their config, and mirrors them to Prefs and to a
 * cloud record. Loading from either source replaces the whole inventory and then lets
 * AutoEquipment fill in required item types. Adding and removing items change the groups first and
 * then notify listeners. Prefs hold numbered entry names, with counts, slots and levels under keys
 * built from the item's name.
 */
#include "player/InventoryDataController.h"

#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "frame/PlayerData.h"
#include "frame/helpers/ActionExtensions.h"
#include "frame/levels/LevelsController.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "player/AllInventoryItemsConfig.h"
#include "player/AutoEquipmentConfig.h"
#include "player/inventory/InventoryItemConfigBase.h"

#include <fmt/format.h>
#include <algorithm>
#include <limits>

namespace {

AllInventoryItemsConfig* Catalogue() {
    ::GameConfig* config = Game::GameConfig();
    return config ? config->AllInventoryConfig : nullptr;
}

// A stored count cut into 0..limit, logged when it was outside.
int StoredCount(const std::string& key, int limit) {
    // A key that was never written reads as 0, so a first start gives an empty inventory and logs
    // nothing.
    const int count = platform::Prefs::GetInt(key, 0);
    if (count >= 0 && count <= limit) return count;
    platform::Log::Error("Inventory: the stored count {0} of {1} is outside 0 to {2}", count, key, limit);
    return std::clamp(count, 0, limit);
}

}  // namespace

// The game config must be in place by now: without the catalogue no stored name can be resolved
// and each one is skipped. Events raised while loading here come before anyone can subscribe.
InventoryDataController::InventoryDataController() {
    Load();
}

// Numbered by the entry's position, while the other keys use the item's name. Load and Save share
// these helpers, so changing a format or an asset name leaves stored values unread.
std::string InventoryDataController::GetSavedItemNameKey(int id) {
    return fmt::format("_dddctvNd_{0}", id);
}

std::string InventoryDataController::GetSavedItemsCountKey(const InventoryItemConfigBase* config) {
    return "_cnt_" + config->Name();
}

// The id is the item's position in its config's list: an item named Sword at position 2 gives
// "_eq_Sword_2".
std::string InventoryDataController::GetItemEquippedKey(const InventoryItemConfigBase* config, int id) {
    return fmt::format("_eq_{0}_{1}", config->Name(), id);
}

std::string InventoryDataController::GetItemLevelKey(const InventoryItemConfigBase* config, int id) {
    return fmt::format("_lv_{0}_{1}", config->Name(), id);
}

void InventoryDataController::Load() {
    SmartClearAllPlayerItems();
    AllInventoryItemsConfig* all = Catalogue();
    const int entries = StoredCount(AllItemsCountKey, MAX_STORED_ENTRIES);
    for (int i = 0; i < entries; ++i) {
        const std::string name = platform::Prefs::GetString(GetSavedItemNameKey(i), "");
        if (name.empty()) {
            platform::Log::Error("Name are empty!");
            continue;
        }
        InventoryItemConfigBase* config = all ? all->GetItem(name) : nullptr;
        if (!config) {
            platform::Log::Error("Item of name {0} are null!", name);
            continue;
        }
        // Its keys were read with the first entry of the name: a second would only repeat its items.
        if (AllPlayerItems.Find(config)) {
            platform::Log::Error("Inventory: {0} is stored twice; the second entry is skipped", name);
            continue;
        }
        auto& list = AllPlayerItems.Ensure(config);
        const int count = StoredCount(GetSavedItemsCountKey(config), MAX_STORED_ITEMS);
        // An empty level table gives -1, so a stored level then ends up as -1, the value a new
        // item starts with. With three levels the last is 2: a stored 5 becomes 2 and a stored -4
        // becomes -1.
        const int lastLevel = int(config->LevelsCharacteristics.size()) - 1;
        for (int j = 0; j < count; ++j) {
            int slot = platform::Prefs::GetInt(GetItemEquippedKey(config, j), -1);
            int level = platform::Prefs::GetInt(GetItemLevelKey(config, j), -1);
            // The slot is narrowed to int8_t below, where 200 would turn into -56, so a value that
            // doesn't fit is replaced with -1 first.
            if (slot < -1 || slot > std::numeric_limits<int8_t>::max()) {
                platform::Log::Error("Inventory: the stored slot {0} of {1} is out of range; it is not worn", slot,
                                     name);
                slot = -1;
            }
            if (level < -1 || level > lastLevel) {
                platform::Log::Error("Inventory: the stored level {0} of {1} is outside -1 to {2}", level, name,
                                     lastLevel);
                level = std::clamp(level, -1, std::max(lastLevel, -1));
            }
            list.push_back(std::make_shared<InventoryItem>(config, int8_t(slot), level));
        }
    }
    AutoEquipment();
}

// Keys left from a longer inventory aren't removed; Load is bounded by the counts written here and
// doesn't reach them. OnSaved comes after Prefs::Save.
void InventoryDataController::Save() {
    platform::Prefs::SetInt(AllItemsCountKey, int(AllPlayerItems.Size()));
    int k = 0;
    for (const auto& entry : AllPlayerItems.Entries()) {
        platform::Prefs::SetString(GetSavedItemNameKey(k++), entry.config->Name());
        platform::Prefs::SetInt(GetSavedItemsCountKey(entry.config), int(entry.items.size()));
        for (size_t j = 0; j < entry.items.size(); ++j) {
            platform::Prefs::SetInt(GetItemEquippedKey(entry.config, int(j)), entry.items[j]->EquippedSlot);
            platform::Prefs::SetInt(GetItemLevelKey(entry.config, int(j)), entry.items[j]->Level);
        }
    }
    platform::Prefs::Save();
    ActionExtensions::SafeInvoke(OnSaved);
}

InventorySaveToJson InventoryDataController::SaveForCloud() const {
    InventorySaveToJson record;
    // The list is created even when there is nothing to put in it, because LoadFromCloud ignores a
    // record without a list but takes an empty one as an empty inventory.
    record.items.emplace();
    for (const auto& entry : AllPlayerItems.Entries()) {
        if (entry.items.empty()) continue;
        InventorySaveToJson::ItemData data;
        data.n = entry.config->Name();
        data.it.emplace();
        for (const InventoryItemPtr& item : entry.items)
            data.it->push_back(InventorySaveToJson::InventoryItemData{item->EquippedSlot, item->Level});
        record.items->push_back(std::move(data));
    }
    return record;
}

void InventoryDataController::LoadFromCloud(const std::optional<InventorySaveToJson>& data) {
    // Checked before clearing, so a missing record leaves the current inventory as it is.
    if (!data || !data->items) return;
    SmartClearAllPlayerItems();
    data->ApplyTo(AllPlayerItems);
    AutoEquipment();
    // Needed after AutoEquipment, which sets the slot once AddItem has already saved.
    Save();
}

void InventoryDataController::AutoEquipment() {
    ::GameConfig* config = Game::GameConfig();
    AutoEquipmentConfig* auto_ = config ? config->AutoEquipmentConfig : nullptr;
    if (!auto_) return;
    LevelsController* levels = Game::LevelsController();
    PlayerData* player = Game::PlayerData();
    // Levels are counted from 1 here; without a levels controller or player data the level is 1.
    const int level = (levels && player ? levels->GetVisualLevelId(player->CurrentLevelIndex()) : 0) + 1;
    const auto* required = auto_->GetAutoRequiredItems(level);
    if (!required) return;
    for (InventoryItemConfigBase* itemConfig : *required) {
        if (!itemConfig) continue;
        bool owned = false;
        // Compares item types, not configs, so an entry for another item of the same type is
        // enough. The entries are read again for each required item, so of two with one type just
        // the first is given.
        for (const auto& entry : AllPlayerItems.Entries())
            owned = owned || entry.config->ItemType == itemConfig->ItemType;
        if (owned) continue;
        // AddItem returns null just for a null config, which was skipped above, so its result can
        // be used directly.
        AddItem(itemConfig)->EquippedSlot = 0;
    }
}

// Each call adds a new instance, even of an item already held. Listeners run after the save and
// find the item in the inventory.
InventoryItemPtr InventoryDataController::AddItem(InventoryItemConfigBase* itemConfig) {
    if (!itemConfig) return nullptr;
    auto item = std::make_shared<InventoryItem>(itemConfig, int8_t{-1}, -1);
    AllPlayerItems.Ensure(itemConfig).push_back(item);
    Save();
    ActionExtensions::SafeInvoke(OnItemAdded, item);
    return item;
}

void InventoryDataController::BuyItem(InventoryItemConfigBase* itemConfig) {
    PlayerMoneyController* money = Game::PlayerMoneyController();
    // Having exactly the price is enough; with less, nothing changes and no event is sent.
    if (!itemConfig || !money || money->MoneyCount() < itemConfig->Price) return;
    auto item = std::make_shared<InventoryItem>(itemConfig, int8_t{-1}, -1);
    AllPlayerItems.Ensure(itemConfig).push_back(item);
    money->SubstractMoney(itemConfig->Price, "buy_item");
    ActionExtensions::SafeInvoke(OnItemAdded, item);
}

bool InventoryDataController::RemoveItem(const InventoryItemPtr& item) {
    if (!item) return false;
    auto* list = AllPlayerItems.Find(item->Config);
    if (!list) return false;
    // Compares pointers, so this very instance is removed and not another with the same config,
    // slot and level.
    auto it = std::find(list->begin(), list->end(), item);
    if (it == list->end()) return false;
    list->erase(it);
    Save();
    ActionExtensions::SafeInvoke(OnItemRemoved, item);
    return true;
}

InventoryItemPtr InventoryDataController::GetFirst(const InventoryItemConfigBase* itemConfig) const {
    if (const auto* list = AllPlayerItems.Find(itemConfig))
        for (const InventoryItemPtr& item : *list)
            if (item->Config == itemConfig) return item;
    return nullptr;
}

bool InventoryDataController::Contains(const InventoryItemConfigBase* itemConfig) const {
    const auto* list = AllPlayerItems.Find(itemConfig);
    // An entry can remain with an empty list after its last item is removed, so finding the entry
    // isn't enough.
    return list && !list->empty();
}

void InventoryDataController::GrantAllItems() {
    AllInventoryItemsConfig* all = Catalogue();
    if (!all) return;
    // Items already held are skipped, so a second call adds no duplicates.
    for (InventoryItemConfigBase* itemConfig : all->AllItems)
        if (itemConfig && !Contains(itemConfig)) AddItem(itemConfig);
}
