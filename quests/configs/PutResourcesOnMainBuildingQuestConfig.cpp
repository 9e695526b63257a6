/*
 * Makes one delivery quest for the requested kind, provided the main construction uses that kind
 * at all.
 */
#include "quests/configs/PutResourcesOnMainBuildingQuestConfig.h"

#include "economy/constructions/ThingsPattern.h"
#include "platform/core/Registration.h"
#include "quests/kinds/PutResourcesOnMainBuildingQuest.h"

BLOCKYARD_REGISTER(PutResourcesOnMainBuildingQuestConfig);

bool PutResourcesOnMainBuildingQuestConfig::AbleGenerateQuest(QuestGenerationData generationData) {
    // The null test has to come first, as a level's data may carry no main construction. The
    // kind's presence is checked here, not its amount.
    return generationData.MainPattern &&
           generationData.MainPattern->TotalThingTypes().count(generationData.ThingConfig);
}

std::optional<QuestList> PutResourcesOnMainBuildingQuestConfig::GenerateQuestImpl(
    const QuestGenerationData& generationData) {
    return QuestList{std::make_shared<PutResourcesOnMainBuildingQuest>(this, generationData)};
}
