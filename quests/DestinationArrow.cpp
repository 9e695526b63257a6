/*
 * Records what the active quest wants of the arrow: SetQuest hands the arrow to the quest, and
 * SetTarget and Hide change what is shown.
 */
#include "quests/DestinationArrow.h"

#include "platform/core/Registration.h"
#include "quests/BaseQuest.h"

BLOCKYARD_REGISTER(DestinationArrow);

void DestinationArrow::SetQuest(BaseQuest* quest) {
    // Stored before the call, so ActiveQuest() already gives the new quest inside
    // StartWorkWithArrow.
    activeQuest = quest;
    if (quest) quest->StartWorkWithArrow(this);
}

void DestinationArrow::Deactivate() {
    activeQuest = nullptr;
    target = nullptr;
    targetZone = nullptr;
    shown = false;
}

void DestinationArrow::SetTarget(platform::Transform* newTarget, LandscapeZoneConfig* zoneConfig, bool) {
    target = newTarget;
    targetZone = zoneConfig;
    // A null target hides the arrow.
    shown = newTarget != nullptr;
}

void DestinationArrow::Hide(const std::function<void()>& onComplete) {
    shown = false;
    // Runs before Hide returns; the target stays set.
    if (onComplete) onComplete();
}
