/*
 * Starts from the level's main construction, finds the main building that holds it and makes
 * quests for that building's dependencies. It does not use the set-based base class, so the list
 * is walked as it stands, without AddOnce. AbleGenerateQuest and GenerateQuestImpl both go through
 * GetMainBuilding and stop when it returns null.
 */
#include "quests/configs/MainBuildingDependendBuildingsQuestConfig.h"

#include "economy/constructions/ThingsPattern.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "quests/builders/BuildingQuestHelper.h"
#include "world/buildings/Building.h"

#include <algorithm>

BLOCKYARD_REGISTER(MainBuildingDependendBuildingsQuestConfig);

Building* MainBuildingDependendBuildingsQuestConfig::GetMainBuilding(const QuestGenerationData& data) {
    if (!data.MainPattern) return nullptr;
    Building* building = data.MainPattern->gameObject()->GetComponentInParent<Building>(true);
    // The nearest building found may be of another type; that counts as no main building, and the
    // search goes no higher.
    return building && building->BuildingType() == BuildingType::MainBuilding ? building : nullptr;
}

bool MainBuildingDependendBuildingsQuestConfig::AbleGenerateQuest(QuestGenerationData generationData) {
    Building* main = GetMainBuilding(generationData);
    if (!main) return false;
    const auto& dependents = main->DependentBuildings();
    // A null entry also answers yes; GenerateQuestImpl logs such an entry and carries on with the
    // rest.
    return std::any_of(dependents.begin(), dependents.end(), [&](const platform::Ref<Building>& b) {
        return !b || !BuildingQuestHelper::HasQuestWith(generationData, b.Get());
    });
}

std::optional<QuestList> MainBuildingDependendBuildingsQuestConfig::GenerateQuestImpl(
    const QuestGenerationData& generationData) {
    Building* main = GetMainBuilding(generationData);
    if (!main || main->DependentBuildings().empty()) return std::nullopt;
    QuestList quests;
    for (const auto& dependent : main->DependentBuildings()) {
        Building* b = dependent.Get();
        if (!b) {
            platform::Log::Error("You have null in MainConstruction DependentBuildings!");
            continue;
        }
        // Buildings that stand from the start need no quest, and one already requested would be
        // asked for again.
        if (b->BuiltByDefault() || BuildingQuestHelper::HasQuestWith(generationData, b)) continue;
        quests.push_back(BuildingQuestHelper::Make<CreateBuildingQuest>(this, generationData, b));
    }
    return quests;
}
