/*
 * Asks for the materials of one construction, a quest per kind. GetPreviousBuilding picks the
 * building for both the check and the generation, and the inherited MakeQuest caps each count, so
 * a need of 20 becomes 16 under the default maxCount.
 */
#include "quests/configs/CollectToBuildBuildingResourcesQuestConfig.h"

#include "economy/things/ThingConfig.h"
#include "platform/core/Registration.h"
#include "world/buildings/Building.h"

#include <algorithm>
#include <utility>
#include <vector>

BLOCKYARD_REGISTER(CollectToBuildBuildingResourcesQuestConfig);

bool CollectToBuildBuildingResourcesQuestConfig::AbleGenerateQuest(QuestGenerationData generationData) {
    return GetPreviousBuilding(generationData) != nullptr;
}

std::optional<QuestList> CollectToBuildBuildingResourcesQuestConfig::GenerateQuestImpl(
    const QuestGenerationData& generationData) {
    Building* building = GetPreviousBuilding(generationData);
    if (!building) return std::nullopt;
    // The building's table is keyed by address: its kinds by name give every run the same quests.
    std::vector<std::pair<ThingConfig*, int>> needs;
    // Null kinds must be dropped here, since the sort below calls Name() on both sides.
    for (const auto& [kind, count] : building->TotalThingCount())
        if (kind) needs.emplace_back(kind, count);
    std::sort(needs.begin(), needs.end(),
              [](const auto& a, const auto& b) { return a.first->Name() < b.first->Name(); });
    QuestList quests;
    for (const auto& [kind, count] : needs)
        quests.push_back(MakeQuest(this, generationData, kind, count));
    // Empty, rather than nullopt, when the building needs nothing.
    return quests;
}
