/*
 * Makes at most one factory quest, for the first factory in the building list that puts out the
 * requested kind. AbleGenerateQuest and GenerateQuestImpl repeat the same lookup, but the tests
 * for a default-built or already requested factory are in AbleGenerateQuest alone.
 */
#include "quests/configs/CreateFactoryQuestConfig.h"

#include "platform/core/Registration.h"
#include "quests/builders/BuildingQuestHelper.h"
#include "world/buildings/Building.h"

#include <algorithm>

BLOCKYARD_REGISTER(CreateFactoryQuestConfig);

Building* CreateFactoryQuestConfig::GetOutFactoryBuilding(const QuestGenerationData& data, ThingConfig* thing) {
    // List order matters: if the first match is built by default, AbleGenerateQuest refuses, even
    // when a later factory makes the same kind.
    for (Building* building : data.AllBuildings) {
        if (!building || building->BuildingType() != BuildingType::Factory) continue;
        const auto& out = building->ProductionOut();
        if (std::any_of(out.begin(), out.end(), [&](const ProductionInfo& line) { return line.Thing == thing; }))
            return building;
    }
    return nullptr;
}

bool CreateFactoryQuestConfig::AbleGenerateQuest(QuestGenerationData generationData) {
    Building* factory = GetOutFactoryBuilding(generationData, generationData.ThingConfig);
    return factory && !factory->BuiltByDefault() &&
           !BuildingQuestHelper::HasQuestWith<CreateFactoryQuest>(generationData, factory);
}

std::optional<QuestList> CreateFactoryQuestConfig::GenerateQuestImpl(const QuestGenerationData& generationData) {
    Building* factory = GetOutFactoryBuilding(generationData, generationData.ThingConfig);
    // No factory makes the kind, for instance when it is only mined.
    if (!factory) return std::nullopt;
    return QuestList{BuildingQuestHelper::Make<CreateFactoryQuest>(this, generationData, factory)};
}
