/*
 * Works out an owned item's upgrade state and values from its config and Level. Level -1 is the
 * base and 0 is the first entry of LevelsCharacteristics, so each upgrade moves one entry on and
 * costs that entry's price.
 */
#include "player/inventory/InventoryItem.h"

#include "frame/Game.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/Log.h"
#include "player/inventory/InventoryItemConfigBase.h"

namespace {

// Adds only types not yet in the result, so whichever list is merged first wins.
void AddUniqueCharacteristics(std::vector<CharacteristicsInfo>& result,
                              const std::vector<CharacteristicsInfo>& characteristics) {
    for (const CharacteristicsInfo& info : characteristics) {
        bool present = false;
        for (const CharacteristicsInfo& have : result)
            present = present || have.Type == info.Type;
        if (!present) result.push_back(info);
    }
}

}  // namespace

bool InventoryItem::Upgradable() const {
    return Config && !Config->LevelsCharacteristics.empty();
}

bool InventoryItem::MaxLevelReached() const {
    // With three levels the last index is 2, so Level 1 can still rise. The signed casts matter:
    // -1 against an unsigned size would compare as huge.
    return !Upgradable() || int64_t{Level} >= int64_t(Config->LevelsCharacteristics.size()) - 1;
}

int InventoryItem::GetUpgradePrice() const {
    if (!Upgradable() || MaxLevelReached()) return -1;
    const int64_t next = int64_t{Level} + 1;
    if (next < 0 || next >= int64_t(Config->LevelsCharacteristics.size())) return -1;
    return Config->LevelsCharacteristics[size_t(next)].UpgradePrice;
}

bool InventoryItem::AbleUpgrade() const {
    // A price of -1 means no next level, which the test for a positive price refuses.
    const int price = GetUpgradePrice();
    PlayerMoneyController* money = Game::PlayerMoneyController();
    return price > 0 && money && money->MoneyCount() >= price;
}

void InventoryItem::Upgrade() {
    if (!AbleUpgrade()) return;
    // Read before Level changes, or the price would be that of the level after.
    const int price = GetUpgradePrice();
    Level += 1;
    Game::PlayerMoneyController()->SubstractMoney(price, "item_upgrade");
}

std::vector<CharacteristicsInfo> InventoryItem::GetCharacteristics(int level) const {
    if (!Config) return {};
    const auto& base = Config->BaseCharacteristics.Characteristics;
    if (level < 0) return base;
    const auto& levels = Config->LevelsCharacteristics;
    if (levels.empty()) {
        platform::Log::Error("Characteristics are empty! {0}", Config->Name());
        return base;
    }
    if (level >= int(levels.size())) {
        platform::Log::Error("Error with level while trying take characteristiscs {0} {1}", level, Config->Name());
        level = int(levels.size()) - 1;
    }
    std::vector<CharacteristicsInfo> result;
    // Runs downwards so higher levels take precedence: if level 1 sets Damage 8 and level 0 sets
    // Damage 5 and Armor 2, level 1 yields Damage 8, Armor 2.
    for (int k = level; k >= 0; --k)
        AddUniqueCharacteristics(result, levels[size_t(k)].Characteristics);
    AddUniqueCharacteristics(result, base);
    return result;
}
