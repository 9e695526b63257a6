/*
 * Finds farms whose materials can all be obtained and makes a quest for each. GetSuitableFarm does
 * the whole selection, and both AbleGenerateQuest and GenerateQuestImpl call it, so the answer can
 * change as factory quests join the chains between calls.
 */
#include "quests/configs/CreateFarmQuestConfig.h"

#include "platform/core/Registration.h"
#include "quests/builders/BuildingQuestHelper.h"
#include "world/buildings/Building.h"

#include <set>

BLOCKYARD_REGISTER(CreateFarmQuestConfig);

namespace {
// Erasing a kind that is not in the set does nothing, so overlapping sources are harmless.
void RemoveMadeBy(std::set<ThingConfig*>& missing, const Building* building) {
    for (const ProductionInfo& line : building->ProductionOut())
        missing.erase(line.Thing);
}
}  // namespace

std::vector<Building*> CreateFarmQuestConfig::GetSuitableFarm(const QuestGenerationData& data) {
    std::vector<Building*> farms;
    for (Building* b : data.AllBuildings) {
        if (!b || b->BuiltByDefault() || b->BuildingType() != BuildingType::Farm ||
            BuildingQuestHelper::HasQuestWith<CreateFarmQuest>(data, b))
            continue;
        // Starts as the full list of needed kinds and shrinks with each source. A farm needing
        // wood and planks, with wood spawned and a plank factory requested, goes from two kinds to
        // one to none and is accepted. Amounts are not compared, and a farm that needs nothing is
        // accepted at once.
        std::set<ThingConfig*> missing;
        for (const auto& [kind, count] : b->TotalThingCount())
            missing.insert(kind);
        if (data.QuestChains)
            for (const auto& chain : *data.QuestChains)
                for (const auto& quest : chain->Quests)
                    if (auto* asked = dynamic_cast<const CreateFactoryQuest*>(quest.get()); asked && asked->Building())
                        RemoveMadeBy(missing, asked->Building());
        for (ThingConfig* spawned : data.SpawnedThings)
            missing.erase(spawned);
        for (const Building* standing : data.AllBuildings)
            if (standing && standing->BuiltByDefault()) RemoveMadeBy(missing, standing);
        if (missing.empty()) farms.push_back(b);
    }
    return farms;
}

bool CreateFarmQuestConfig::AbleGenerateQuest(QuestGenerationData generationData) {
    return !GetSuitableFarm(generationData).empty();
}

std::optional<QuestList> CreateFarmQuestConfig::GenerateQuestImpl(const QuestGenerationData& generationData) {
    QuestList quests;
    for (Building* farm : GetSuitableFarm(generationData))
        quests.push_back(BuildingQuestHelper::Make<CreateFarmQuest>(this, generationData, farm));
    return quests;
}
