/*
 * Shows the arrow a merchant's place and finishes the quest by raising progress to the goal;
 * without an arrow or a target, aiming changes nothing.
 */
#include "quests/kinds/MerchantQuest.h"

#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "platform/core/GameObject.h"
#include "quests/hud/DestinationArrow.h"

void MerchantQuest::Complete() {
    // Progress already at or above the goal stays as it is, so calling this again sets nothing.
    if (currentValue < QuestDestinationValue()) SetQuestCurrentValue(QuestDestinationValue());
}

std::optional<CollectResourceQuestResult> MerchantQuest::TargetOf(platform::Component* merchant) {
    if (!merchant) return std::nullopt;
    auto* zone = merchant->GetComponent<LandscapeZoneObjectBase>();
    return CollectResourceQuestResult(merchant->transform(), zone ? zone->CurrentLandscapeZone() : nullptr);
}

void MerchantQuest::Aim() {
    DestinationArrow* arrow = Arrow();
    auto target = GetQuestTarget();
    if (arrow && target) arrow->SetTarget(target->Transform.Get(), target->ZoneConfig, false);
}

void MerchantQuest::RebuildArrowUsual() {
    if (Arrow()) Aim();
}
