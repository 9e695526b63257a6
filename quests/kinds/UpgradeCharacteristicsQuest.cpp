/*
 * Ties a one-step quest to an upgrade level: progress jumps to the goal of 1 through Complete once
 * the upgrade has reached the wanted level. That check runs from OnAllQuestsInitialized and again
 * on each upgrade event between StartListen and StopListen. The constructor copies the current
 * level's upgrade data, and the check, the skip test, the text and the icon use that copy.
 */
#include "quests/kinds/UpgradeCharacteristicsQuest.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Sprite.h"
#include "progression/CharacterUpgradeElement.h"
#include "progression/CharacterUpgradesController.h"
#include "world/buildings/UpgradesStand.h"

namespace {

UpgradesStand* Merchant() {
    return platform::Scene::FindObjectOfType<UpgradesStand>(true);
}

}  // namespace

UpgradeCharacteristicsQuest::UpgradeCharacteristicsQuest(UpgradeCharacteristicsQuestConfig* config,
                                                         const QuestGenerationData& generationData)
    : MerchantQuest(config, generationData), questConfig(config) {
    SetQuestDestinationValue(1);
    if (const auto* info = config ? config->GetCurrentLevelUpgradeInfo() : nullptr) upgradeInfo = *info;
}

std::optional<::UpgradeType> UpgradeCharacteristicsQuest::GetUpgradeType() const {
    // Asks the config anew, so the answer can differ from the stored copy if the config's current
    // level changes.
    const auto* info = questConfig ? questConfig->GetCurrentLevelUpgradeInfo() : nullptr;
    return info ? std::optional<::UpgradeType>(info->UpgradeType) : std::nullopt;
}

std::string UpgradeCharacteristicsQuest::GetDescription() const {
    const auto* visual = upgradeInfo && questConfig ? questConfig->GetVisualInfo(upgradeInfo->UpgradeType) : nullptr;
    return Tovik::getLocalizedString("UPGRADE") + " " + GetSignedColor() +
           (visual ? Tovik::getLocalizedString(visual->UpgradeDescription) : std::string());
}

std::string UpgradeCharacteristicsQuest::GetQuestIcon() const {
    const auto* visual = upgradeInfo && questConfig ? questConfig->GetVisualInfo(upgradeInfo->UpgradeType) : nullptr;
    // Falls back to the base icon when the upgrade data, its visual entry or its picture is
    // missing.
    return visual && visual->UpgradeIcon ? visual->UpgradeIcon->Name() : BaseQuest::GetQuestIcon();
}

std::optional<CollectResourceQuestResult> UpgradeCharacteristicsQuest::GetQuestTarget() {
    return TargetOf(Merchant());
}

bool UpgradeCharacteristicsQuest::NeedSkipOnShow() const {
    CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    // Missing upgrade data or a missing controller also means skipping.
    return !upgradeInfo || !upgrades || !upgrades->AbleUpgradeCharacteristics(upgradeInfo->UpgradeType, true);
}

void UpgradeCharacteristicsQuest::StartListen() {
    // The event's upgrade type is ignored, since the check looks up this quest's own upgrade
    // anyway.
    if (CharacterUpgradesController* upgrades = Game::CharacterUpgradesController())
        upgradeIncreased = upgrades->OnUpgradeIncreased.Subscribe([this](::UpgradeType) { TryFinishImmediatelly(); });
}

void UpgradeCharacteristicsQuest::StopListen() {
    upgradeIncreased.Reset();
}

void UpgradeCharacteristicsQuest::TryFinishImmediatelly() {
    CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    CharacterUpgradeElement* upgrade =
        upgrades && upgradeInfo ? upgrades->GetUpgrade(upgradeInfo->UpgradeType) : nullptr;
    // A higher level counts too: for a wanted level of 3, an upgrade at 4 completes the quest. A
    // non-null upgrade implies that upgradeInfo is set.
    if (upgrade && upgrade->Level >= upgradeInfo->UpgradeLevel) Complete();
}
