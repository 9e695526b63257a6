/*
 * Keeps three things in step: the slot table, each item's own EquippedSlot, and the summed
 * characteristics. Awake sizes the table from the config, so it has to run before Initialize
 * places the stored items. Wearing and taking off both end in SetItemSlot, which writes the item's
 * slot number, recalculates the sums and then raises OnItemEquiped, so listeners to that event
 * read finished sums.
 */
#include "player/inventory/CharacterEquipmentController.h"

#include "frame/Game.h"
#include "frame/helpers/ActionExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "player/InventoryDataController.h"
#include "player/inventory/InventoryEquipmentConfig.h"
#include "player/inventory/InventoryItemConfigBase.h"
#include "player/inventory/InventoryItemsMap.h"

BLOCKYARD_REGISTER(CharacterEquipmentController);

void CharacterEquipmentController::Awake() {
    if (!inventoryEquipmentConfig) return;
    for (const auto& entry : inventoryEquipmentConfig->AllowedEquipments()) {
        // The first entry of a kind wins; a later one is logged and skipped, so its count is not
        // added.
        if (Equipment.count(entry.ItemType)) {
            platform::Log::Error("Problem in player equipment config! Dublicates of {0}", ToString(entry.ItemType));
            continue;
        }
        // A negative count gives the kind no slots instead of turning into a huge size.
        Equipment[entry.ItemType].resize(size_t(std::max(entry.Count, 0)));
    }
}

// Compares pointers, not configs, so two owned copies of the same item count as different. The
// item and its Config must not be null.
int CharacterEquipmentController::SlotHolding(const InventoryItemPtr& item) const {
    auto it = Equipment.find(item->Config->ItemType);
    if (it == Equipment.end()) return -1;
    for (size_t i = 0; i < it->second.size(); ++i)
        if (it->second[i] == item) return int(i);
    return -1;
}

void CharacterEquipmentController::EquipItemInSlot(const InventoryItemPtr& item, int8_t slotId, bool useAutoSlot,
                                                   bool equipBest) {
    if (!item || !item->Config) return;
    // A negative slot is a request to take the item off.
    if (slotId < 0) {
        SetItemSlot(item, -1);
        return;
    }
    auto kind = Equipment.find(item->Config->ItemType);
    if (kind == Equipment.end()) {
        platform::Log::Error("Error while try to set item! {0}", item->Config->Name());
        SetItemSlot(item, -1);
        return;
    }
    auto& slots = kind->second;
    if (slotId >= int(slots.size())) {
        platform::Log::Error("Incorrect item slot {0}! {1}", slotId, item->Config->Name());
        SetItemSlot(item, -1);
        return;
    }
    const int worn = SlotHolding(item);
    int target = slotId;
    if (useAutoSlot) {
        // Worn already: any slot will do, so it stays where it is.
        if (worn >= 0) {
            SetItemSlot(item, int8_t(worn));
            return;
        }
        int bar = item->Config->Tier;
        // The starting target decides what happens when all slots hold better items: with
        // equipBest it stays -1 and nothing is worn, otherwise the item replaces whatever is in
        // slotId.
        target = equipBest ? -1 : slotId;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i]) {
                target = int(i);
                break;
            }
            // The bar drops with each match, so the lowest tier is found. For a tier 2 item
            // against worn tiers 3, 1, 2, slot 0 is too good, slot 1 matches and lowers the bar to
            // 1, and slot 2 no longer passes. On equal tiers the later slot wins.
            if (slots[i]->Config->Tier <= bar) {
                target = int(i);
                bar = slots[i]->Config->Tier;
            }
        }
        if (target < 0) return;
    }
    // Never worn twice: moving to another slot leaves the old one empty.
    if (worn >= 0 && worn != target) slots[size_t(worn)] = nullptr;
    // The displaced item's number is written directly, not through SetItemSlot, so listeners are
    // not called while the swap is half done.
    if (slots[size_t(target)] && slots[size_t(target)] != item) slots[size_t(target)]->EquippedSlot = -1;
    slots[size_t(target)] = item;
    SetItemSlot(item, int8_t(target));
}

// For a slot of 0 or above this writes only the item's number, so the caller must already have put
// the item into Equipment. For a negative one it also empties the slot, which it finds through the
// old EquippedSlot and therefore before overwriting it.
void CharacterEquipmentController::SetItemSlot(const InventoryItemPtr& item, int8_t slotId) {
    if (!item) return;
    if (slotId < 0 && item->Config) {
        auto kind = Equipment.find(item->Config->ItemType);
        const int slot = item->EquippedSlot;
        // Only the slot that holds this very item is emptied.
        if (kind != Equipment.end() && slot >= 0 && slot < int(kind->second.size()) &&
            kind->second[size_t(slot)] == item)
            kind->second[size_t(slot)] = nullptr;
    }
    item->EquippedSlot = slotId;
    RecalculateEquipmentStats();
    ActionExtensions::SafeInvoke(OnItemEquiped);
}

// Matches by config, so any worn copy counts, unlike SlotHolding.
bool CharacterEquipmentController::Contains(const InventoryItemConfigBase* config) const {
    if (!config) return false;
    auto kind = Equipment.find(config->ItemType);
    if (kind == Equipment.end()) return false;
    for (const InventoryItemPtr& item : kind->second)
        if (item && item->Config == config) return true;
    return false;
}

void CharacterEquipmentController::UpgradeItem(const InventoryItemPtr& item) {
    if (!item || !item->Config || SlotHolding(item) < 0) return;
    item->Upgrade();
    RecalculateEquipmentStats();
    ActionExtensions::SafeInvoke(OnItemUpgraded);
}

// Places items through EquipItemInSlot, so a stored slot outside the layout is reset to -1, and of
// two items storing the same slot the later one stays.
void CharacterEquipmentController::Initialize(const InventoryItemsMap& items) {
    for (const auto& entry : items.Entries())
        for (const InventoryItemPtr& item : entry.items)
            if (item->EquippedSlot >= 0) EquipItemInSlot(item, item->EquippedSlot, false, false);
    IsInitialized = true;
    ActionExtensions::SafeInvoke(OnInitialized);
}

void CharacterEquipmentController::Reset() {
    // Only the table is emptied here. The items keep their EquippedSlot, which is what Initialize
    // reads to put them back.
    for (auto& [kind, slots] : Equipment)
        for (auto& slot : slots)
            slot = nullptr;
    if (::InventoryDataController* inventory = Game::InventoryDataController()) Initialize(inventory->AllPlayerItems);
    RecalculateEquipmentStats();
    ActionExtensions::SafeInvoke(OnItemEquiped);
}

// Rebuilds the sums from nothing, so no old bonus lingers: two worn items with Damage 10 and 4
// give 14. Items at level -1 add their base values.
void CharacterEquipmentController::RecalculateEquipmentStats() {
    EquipmentStats.clear();
    for (const auto& [kind, slots] : Equipment)
        for (const InventoryItemPtr& item : slots) {
            if (!item) continue;
            for (const CharacteristicsInfo& info : item->GetCharacteristics(item->Level))
                EquipmentStats[info.Type] += info.Value;
        }
    ActionExtensions::SafeInvoke(OnItemStatsChanged);
}

float CharacterEquipmentController::Stat(ItemCharacteristicsType type) const {
    auto it = EquipmentStats.find(type);
    return it == EquipmentStats.end() ? 0.0f : it->second;
}
