/*
 * Picks a table row by the player's level and turns it into one purchase quest. GetActiveInfo
 * makes that choice for both the icon and the check, and AbleGenerateQuest then compares the row
 * with the blacksmith's sales. GenerateQuestImpl repeats none of these checks.
 */
#include "quests/configs/BuyInventoryItemQuestConfig.h"

#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "frame/PlayerData.h"
#include "frame/levels/LevelsController.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "player/BlacksmithSellsConfig.h"
#include "player/inventory/InventoryItemConfigBase.h"
#include "quests/QuestsChain.h"
#include "quests/kinds/BuyInventoryItemQuest.h"

BLOCKYARD_REGISTER(BuyInventoryItemQuestConfig);

const BuyInventoryItemQuestConfig::BuyItemsInfo* BuyInventoryItemQuestConfig::GetActiveInfo() const {
    LevelsController* levels = Game::LevelsController();
    PlayerData* player = Game::PlayerData();
    // The added 1 matches the table's numbering: visual id 4 selects the row with OnLevel 5.
    // Without a levels controller or player data the level is 1.
    const int level = (levels && player ? levels->GetVisualLevelId(player->CurrentLevelIndex()) : 0) + 1;
    for (const BuyItemsInfo& info : levelsInfo)
        if (info.OnLevel == level) return &info;
    return nullptr;
}

std::string BuyInventoryItemQuestConfig::GetIcon() const {
    const BuyItemsInfo* info = GetActiveInfo();
    return info && info->TargetItem ? info->TargetItem->VisualSprite : std::string();
}

bool BuyInventoryItemQuestConfig::AbleGenerateQuest(QuestGenerationData generationData) {
    const BuyItemsInfo* info = GetActiveInfo();
    if (!info || !info->TargetItem) return false;
    // The test is on the quest's type, not its item, so a purchase quest for another item blocks
    // this one too.
    if (generationData.QuestChains)
        for (const auto& chain : *generationData.QuestChains)
            for (const auto& quest : chain->Quests)
                if (dynamic_cast<BuyInventoryItemQuest*>(quest.get())) return false;
    ::GameConfig* config = Game::GameConfig();
    if (config && config->BlacksmithSellsConfig)
        for (const auto& entry : config->BlacksmithSellsConfig->BlacksmithSales())
            for (InventoryItemConfigBase* item : entry.SelledItems) {
                if (item != info->TargetItem) continue;
                // The first sales entry that holds the item decides. For a row on level 5, an
                // entry from level 4 passes, and one from level 6 is logged and refused.
                if (entry.FromLevel > info->OnLevel) {
                    platform::Log::Error("Items {0} level {1} not suits for quest! It should be from {2}", item->Name(),
                                         info->OnLevel, entry.FromLevel);
                    return false;
                }
                return true;
            }
    // Also reached when the game config or its blacksmith table is absent.
    platform::Log::Error("Didn't find item for quest {0}", info->TargetItem->Name());
    return false;
}

std::optional<QuestList> BuyInventoryItemQuestConfig::GenerateQuestImpl(const QuestGenerationData& generationData) {
    return QuestList{std::make_shared<BuyInventoryItemQuest>(this, generationData)};
}
