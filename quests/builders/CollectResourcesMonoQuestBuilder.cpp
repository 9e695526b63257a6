/*
 * Makes one collect quest from the kind and count authored on the component.
 */
#include "quests/builders/CollectResourcesMonoQuestBuilder.h"

#include "platform/core/Registration.h"
#include "quests/kinds/CollectResourcesQuest.h"

BLOCKYARD_REGISTER(CollectResourcesMonoQuestBuilder);

std::optional<QuestList> CollectResourcesMonoQuestBuilder::GenerateQuestImpl(
    const QuestGenerationData& generationData) {
    // Copied because the request is const; the authored values replace the caller's.
    QuestGenerationData data = generationData;
    data.ThingConfig = thingConfig;
    data.DestinationValue = destinationValue;
    return QuestList{std::make_shared<CollectResourcesQuest>(this, data)};
}
