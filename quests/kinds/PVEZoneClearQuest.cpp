/*
 * Mirrors a monster zone's goal and progress into the quest and aims the arrow at its first active
 * monster. StartListen copies both values, then follows the zone's change event until StopListen
 * drops the subscription. The tracked zone has to be set before StartListen, which otherwise
 * returns without subscribing.
 */
#include "quests/kinds/PVEZoneClearQuest.h"

#include "creatures/zones/PVEMonsterBase.h"
#include "creatures/zones/PVEZone.h"
#include "frame/landscape/IInLandscapeZone.h"
#include "platform/core/GameObject.h"
#include "quests/hud/DestinationArrow.h"

namespace {

LandscapeZoneConfig* LandscapeZoneOf(PVEZone* zone) {
    auto* in = zone->gameObject()->GetComponent<IInLandscapeZone>();
    return in ? in->CurrentLandscapeZone() : nullptr;
}

}  // namespace

PVEZoneClearQuest::PVEZoneClearQuest(IQuestBuilder* questBuilder, const QuestGenerationData& generationData)
    : BaseQuest(questBuilder, generationData) {
    // Stands in until StartListen reads the zone's own goal.
    SetQuestDestinationValue(1);
}

std::optional<CollectResourceQuestResult> PVEZoneClearQuest::GetQuestTarget() {
    PVEZone* zone = trackedPVEZone.Get();
    if (!zone) return std::nullopt;
    PVEMonsterBase* monster = zone->GetFirstActiveMonster();
    // With no active monster the zone's own place is the target.
    return CollectResourceQuestResult(monster ? monster->transform() : zone->transform(), LandscapeZoneOf(zone));
}

void PVEZoneClearQuest::StartListen() {
    PVEZone* zone = trackedPVEZone.Get();
    if (!zone) return;
    SetQuestDestinationValue(zone->QuestDestinationValue());
    SetQuestCurrentValue(zone->QuestCurrentValue());
    valueChanged = zone->OnChangeQuestValue.Subscribe([this] {
        // The zone is looked up again here because the reference may have emptied since
        // subscribing.
        if (PVEZone* z = trackedPVEZone.Get()) SetQuestCurrentValue(z->QuestCurrentValue());
    });
}

void PVEZoneClearQuest::StopListen() {
    valueChanged.Reset();
}

// Keeps its last target once no monster lives.
void PVEZoneClearQuest::RebuildArrowSimple() {
    PVEZone* zone = trackedPVEZone.Get();
    if (!Arrow() || !zone) return;
    if (PVEMonsterBase* monster = zone->GetFirstActiveMonster())
        Arrow()->SetTarget(monster->transform(), LandscapeZoneOf(zone), false);
}
