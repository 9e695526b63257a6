/*
 * Makes one zone-clear quest per request and ties it to the authored zone.
 */
#include "quests/builders/PVEZoneClearMonoQuestBuilder.h"

#include "creatures/zones/PVEZone.h"
#include "platform/core/Registration.h"
#include "quests/kinds/PVEZoneClearQuest.h"

BLOCKYARD_REGISTER(PVEZoneClearMonoQuestBuilder);

std::optional<QuestList> PVEZoneClearMonoQuestBuilder::GenerateQuestImpl(const QuestGenerationData& generationData) {
    auto quest = std::make_shared<PVEZoneClearQuest>(this, generationData);
    // Set separately because the request itself does not carry the builder's zone.
    quest->SetTrackedPVEZone(pVEZone.Get());
    return QuestList{quest};
}
