#include "quests/builders/CreateBuildingMonoQuestBuilder.h"

#include "platform/core/Registration.h"
#include "quests/builders/BuildingQuestHelper.h"
#include "world/buildings/Building.h"

BLOCKYARD_REGISTER(CreateBuildingMonoQuestBuilder);

std::optional<QuestList> CreateBuildingMonoQuestBuilder::GenerateQuestImpl(const QuestGenerationData& generationData) {
    Building* b = building.Get();
    if (!b || b->BuiltByDefault() || BuildingQuestHelper::HasQuestWith(generationData, b)) return QuestList{};
    return QuestList{BuildingQuestHelper::Make<CreateBuildingQuest>(this, generationData, b)};
}
