/*
 * Matches the current level to a table row and makes one upgrade quest when there is such a row.
 * The visual table is separate and looked up by upgrade type, so several levels can share one
 * description and icon.
 */
#include "quests/configs/UpgradeCharacteristicsQuestConfig.h"

#include "frame/Game.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/ui/Sprite.h"
#include "quests/kinds/UpgradeCharacteristicsQuest.h"

BLOCKYARD_REGISTER(UpgradeCharacteristicsQuestConfig);

const UpgradeCharacteristicsQuestConfig::UpgradeInfo* UpgradeCharacteristicsQuestConfig::GetCurrentLevelUpgradeInfo()
    const {
    LevelsController* levels = Game::LevelsController();
    LevelInfo* current = levels ? levels->Current() : nullptr;
    if (!current) return nullptr;
    // Levels are compared by address, so a row must point to the very LevelInfo that the
    // controller returns. The first matching row wins.
    for (const UpgradeInfo& info : upgrades)
        if (info.LevelConfig == current) return &info;
    return nullptr;
}

const UpgradeCharacteristicsQuestConfig::UpgradeVisualInfo* UpgradeCharacteristicsQuestConfig::GetVisualInfo(
    ::UpgradeType upgradeType) const {
    for (const UpgradeVisualInfo& info : visualsInfo)
        if (info.UpgradeType == upgradeType) return &info;
    platform::Log::Error("Can't find info for upgrade type {0}", ToString(upgradeType));
    // Falling back to the first row shows another type's text and icon rather than none; callers
    // still have to handle null for an empty table.
    return visualsInfo.empty() ? nullptr : &visualsInfo.front();
}

bool UpgradeCharacteristicsQuestConfig::AbleGenerateQuest(QuestGenerationData) {
    return GetCurrentLevelUpgradeInfo() != nullptr;
}

std::optional<QuestList> UpgradeCharacteristicsQuestConfig::GenerateQuestImpl(
    const QuestGenerationData& generationData) {
    return QuestList{std::make_shared<UpgradeCharacteristicsQuest>(this, generationData)};
}
