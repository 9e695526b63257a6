#pragma once
#include "platform/core/Event.h"
#include "progression/UpgradeType.h"
#include "quests/configs/UpgradeCharacteristicsQuestConfig.h"
#include "quests/kinds/MerchantQuest.h"

#include <optional>

// Raise the level's upgrade to its level at the upgrades stand. Done at once when it already is; passed over
// while the next level is out of reach.
class UpgradeCharacteristicsQuest : public MerchantQuest {
public:
    UpgradeCharacteristicsQuest(UpgradeCharacteristicsQuestConfig* config, const QuestGenerationData& generationData);

    UpgradeCharacteristicsQuestConfig* QuestConfig() const { return questConfig; }
    std::optional<::UpgradeType> GetUpgradeType() const;

    std::string QuestName() const override { return "UpgradeCharacter"; }
    std::string GetDescription() const override;
    std::string GetQuestIcon() const override;
    std::optional<CollectResourceQuestResult> GetQuestTarget() override;
    bool NeedSkipOnShow() const override;

protected:
    void StartListen() override;
    void StopListen() override;
    void TryFinishImmediatelly() override;

private:
    UpgradeCharacteristicsQuestConfig* questConfig = nullptr;
    std::optional<UpgradeCharacteristicsQuestConfig::UpgradeInfo> upgradeInfo;
    platform::Subscription upgradeIncreased;
};
