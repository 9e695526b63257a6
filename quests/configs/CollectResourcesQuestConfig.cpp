/*
 * Makes a single collect quest for a kind that is spawned or that a factory produces, and supplies
 * the parts that derived configs build on. MakeQuest turns a kind and a count into a quest, and
 * the two building lookups find the factory or construction concerned. GetQuestGenerationType
 * stands apart from that path and settles the type by a global switch, then the parent's building,
 * then the config's field.
 */
#include "quests/configs/CollectResourcesQuestConfig.h"

#include "frame/kit/Tovik.h"
#include "platform/core/Registration.h"
#include "quests/QuestsChain.h"
#include "quests/kinds/CollectResourcesQuest.h"
#include "quests/kinds/IBuildingQuest.h"
#include "world/buildings/Building.h"
#include "world/buildings/BuildingType.h"

#include <algorithm>

BLOCKYARD_REGISTER(CollectResourcesQuestConfig);

bool CollectResourcesQuestConfig::AbleGenerateQuest(QuestGenerationData generationData) {
    const auto& spawned = generationData.SpawnedThings;
    return std::find(spawned.begin(), spawned.end(), generationData.ThingConfig) != spawned.end() ||
           GetFactoryBuilding(generationData);
}

std::optional<QuestList> CollectResourcesQuestConfig::GenerateQuestImpl(const QuestGenerationData& generationData) {
    return QuestList{MakeQuest(this, generationData, generationData.ThingConfig, generationData.DestinationValue)};
}

std::shared_ptr<BaseQuest> CollectResourcesQuestConfig::MakeQuest(IQuestBuilder* owner,
                                                                  const QuestGenerationData& generationData,
                                                                  ::ThingConfig* kind, int count) const {
    // Working on a copy leaves the caller's data unchanged, so a loop can pass the same data again
    // with another kind.
    QuestGenerationData data = generationData;
    data.ThingConfig = kind;
    // With maxCount 16, a count of 20 becomes 16 and -2 becomes 0. A negative maxCount is raised
    // to 0 first, because std::clamp is undefined when the upper bound is below the lower.
    data.DestinationValue = std::clamp(count, 0, std::max(maxCount, 0));
    return std::make_shared<CollectResourcesQuest>(owner, data);
}

QuestGenerationType CollectResourcesQuestConfig::GetQuestGenerationType(QuestGenerationData generationData) {
    if (Tovik::gameConfig().skipAllCollectQuests != 0) return QuestGenerationType::Fake;
    // A parent that is no building quest, or that has no building, falls through to the configured
    // type.
    if (generationTypeByBuilding)
        if (auto* parent = dynamic_cast<IBuildingQuest*>(generationData.ParentQuest))
            if (parent->Building() && parent->Building()->GenerateCollectQuests()) return QuestGenerationType::Default;
    return questGenerationType;
}

Building* CollectResourcesQuestConfig::GetFactoryBuilding(const QuestGenerationData& generationData) {
    for (Building* building : generationData.AllBuildings) {
        // Whether the factory already stands plays no part; list order decides between several
        // that make the kind.
        if (!building || building->BuildingType() != ::BuildingType::Factory) continue;
        for (const ProductionInfo& line : building->ProductionOut())
            if (line.Thing == generationData.ThingConfig) return building;
    }
    return nullptr;
}

Building* CollectResourcesQuestConfig::GetPreviousBuilding(const QuestGenerationData& generationData) {
    // A parent building quest ends the search even if its building is null; the chain is not
    // consulted then.
    if (auto* parent = dynamic_cast<IBuildingQuest*>(generationData.ParentQuest)) return parent->Building();
    if (!generationData.TargetChain) return nullptr;
    for (const auto& quest : generationData.TargetChain->Quests)
        if (auto* building = dynamic_cast<IBuildingQuest*>(quest.get()))
            if (building->CreatesFactory()) return building->Building();
    return nullptr;
}
