#include "quests/builders/CreateFarmMonoQuestBuilder.h"

#include "platform/core/Registration.h"
#include "quests/builders/BuildingQuestHelper.h"
#include "world/buildings/Building.h"

BLOCKYARD_REGISTER(CreateFarmMonoQuestBuilder);

std::optional<QuestList> CreateFarmMonoQuestBuilder::GenerateQuestImpl(const QuestGenerationData& generationData) {
    Building* b = building.Get();
    if (!b || b->BuildingType() != BuildingType::Farm || b->BuiltByDefault() ||
        BuildingQuestHelper::HasQuestWith<CreateFarmQuest>(generationData, b))
        return QuestList{};
    return QuestList{BuildingQuestHelper::Make<CreateFarmQuest>(this, generationData, b)};
}
