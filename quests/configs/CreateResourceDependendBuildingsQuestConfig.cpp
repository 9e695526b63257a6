/*
 * Gathers dependencies from the mining zones expected to yield the requested kind, leaving the
 * filtering and quest making to the base class.
 */
#include "quests/configs/CreateResourceDependendBuildingsQuestConfig.h"

#include "platform/core/Registration.h"
#include "world/buildings/Building.h"
#include "world/mining/IMiningZone.h"

BLOCKYARD_REGISTER(CreateResourceDependendBuildingsQuestConfig);

std::vector<Building*> CreateResourceDependendBuildingsQuestConfig::GetAllDependentBuildings(
    const QuestGenerationData& data) {
    std::vector<Building*> set;
    // Two matching zones may share a dependency; AddOnce keeps it from being requested twice.
    for (IMiningZone* zone : data.AllMiningZones)
        if (zone && !zone->DependentBuildings().empty() && zone->ExpectedThings().contains(data.ThingConfig))
            for (const auto& dependent : zone->DependentBuildings())
                AddOnce(set, dependent.Get());
    return set;
}
