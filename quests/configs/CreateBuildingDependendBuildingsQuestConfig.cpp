/*
 * Supplies the base class with the dependencies of the parent quest's building; the base class
 * does the filtering and makes the quests.
 */
#include "quests/configs/CreateBuildingDependendBuildingsQuestConfig.h"

#include "platform/core/Registration.h"
#include "quests/kinds/BaseQuest.h"
#include "quests/kinds/IBuildingQuest.h"
#include "world/buildings/Building.h"

BLOCKYARD_REGISTER(CreateBuildingDependendBuildingsQuestConfig);

std::vector<Building*> CreateBuildingDependendBuildingsQuestConfig::GetAllDependentBuildings(
    const QuestGenerationData& data) {
    std::vector<Building*> set;
    auto* parent = dynamic_cast<IBuildingQuest*>(data.ParentQuest);
    Building* building = parent ? parent->Building() : nullptr;
    // Covers a parent that is absent, is no building quest or has no building; the empty set makes
    // the base class produce nothing.
    if (!building || building->BuildingType() == BuildingType::MainBuilding) return set;
    for (const auto& dependent : building->DependentBuildings())
        AddOnce(set, dependent.Get());
    return set;
}
