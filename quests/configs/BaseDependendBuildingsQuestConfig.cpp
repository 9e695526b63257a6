/*
 * Turns the set of buildings a subclass supplies into construction quests. AbleGenerateQuest and
 * GenerateQuestImpl each ask GetAllDependentBuildings afresh, so a subclass has to give both the
 * same answer for the same data. Subclasses fill the set through AddOnce.
 */
#include "quests/configs/BaseDependendBuildingsQuestConfig.h"

#include "economy/things/ThingConfig.h"
#include "platform/core/Log.h"
#include "quests/builders/BuildingQuestHelper.h"
#include "world/buildings/Building.h"

#include <algorithm>

// Null is compared like a real pointer, so several missing entries collapse into one null and are
// logged once per pass.
void BaseDependendBuildingsQuestConfig::AddOnce(std::vector<Building*>& set, Building* building) {
    if (std::find(set.begin(), set.end(), building) == set.end()) set.push_back(building);
}

bool BaseDependendBuildingsQuestConfig::AbleGenerateQuest(QuestGenerationData generationData) {
    const auto set = GetAllDependentBuildings(generationData);
    return std::any_of(set.begin(), set.end(),
                       [&](Building* b) { return !b || !BuildingQuestHelper::HasQuestWith(generationData, b); });
}

std::optional<QuestList> BaseDependendBuildingsQuestConfig::GenerateQuestImpl(
    const QuestGenerationData& generationData) {
    const auto set = GetAllDependentBuildings(generationData);
    // An empty set gives no list at all, while a set whose entries are all skipped gives an empty
    // list.
    if (set.empty()) return std::nullopt;
    QuestList quests;
    for (Building* b : set) {
        if (!b) {
            platform::Log::Error("You have missing in dependBuildings! resource: " +
                                 (generationData.ThingConfig ? generationData.ThingConfig->Name() : std::string()));
            continue;
        }
        if (b->BuiltByDefault() || BuildingQuestHelper::HasQuestWith(generationData, b)) continue;
        quests.push_back(BuildingQuestHelper::Make<CreateBuildingQuest>(this, generationData, b));
    }
    return quests;
}
