/*
 * Turns the scene's buildings into a list of entries once, at Start or on the first query,
 * whichever comes first, and answers later queries from it. FindLevel gives a level a running
 * index across the biomes, and Classify compares that with the player's index to set the
 * building's look. The list is then ordered by index, which the two group queries rely on.
 */
#include "worldmap/WorldMapBuildingsController.h"

#include "frame/Game.h"
#include "frame/PlayerData.h"
#include "frame/levels/LevelsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "worldmap/WorldMapBuilding.h"

#include <algorithm>

BLOCKYARD_REGISTER(WorldMapBuildingsController);

// The index runs on across biomes: with 3 levels in the first biome, the second level of the next
// one gets level 4 and biom 1.
WorldMapBuildingsController::LevelPlace WorldMapBuildingsController::FindLevel(const LevelsController& levels,
                                                                               const LevelInfo* level) {
    LevelPlace place;
    const auto& bioms = levels.GameBioms();
    for (size_t b = 0; b < bioms.size(); ++b)
        for (const LevelInfo* candidate : bioms[b].Levels) {
            if (candidate == level) {
                place.found = true;
                place.biom = static_cast<int>(b);
                return place;
            }
            ++place.level;
        }
    return place;
}

void WorldMapBuildingsController::EnsureClassified() {
    if (classified_) return;
    // Set before the lookups, so a missing level list is reported once and the entries stay empty
    // afterwards.
    classified_ = true;
    const LevelsController* levels = Game::LevelsController();
    const PlayerData* player = Game::PlayerData();
    if (!levels || !player) {
        platform::Log::Error("WorldMapBuildingsController: the level list is not ready");
        return;
    }
    auto buildings = platform::Scene::FindObjectsOfType<WorldMapBuilding>();
    // Sibling order decides among buildings of one level, because the later sort by level is
    // stable and keeps it.
    std::stable_sort(buildings.begin(), buildings.end(), [](WorldMapBuilding* a, WorldMapBuilding* b) {
        return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
    for (WorldMapBuilding* building : buildings)
        Classify(building, player->CurrentLevelIndex(), *levels);
    std::stable_sort(
        buildingInfos.begin(), buildingInfos.end(),
        [](const MapBuildingInfo& a, const MapBuildingInfo& b) { return a.BuildingLevel < b.BuildingLevel; });
}

void WorldMapBuildingsController::Classify(WorldMapBuilding* building, int currentLevel,
                                           const LevelsController& levels) {
    if (!building->IsExits()) {
        building->Deactivate();
        return;
    }
    LevelPlace place = FindLevel(levels, building->GetLevelInfo());
    // With current index 4, levels 0 to 3 are built, 4 and 5 are sites and 6 onward is hidden. A
    // level outside the biomes carries the total count, so with 7 levels its building is a site at
    // index 6 or 7, but gets no entry.
    bool isNext = place.level == currentLevel || place.level == currentLevel + 1;
    if (place.found) {
        MapBuildingInfo info{building, place.level, place.biom, place.level < currentLevel, isNext};
        buildingInfos.push_back(info);
        building->SetBuildingInfo(info);
        if (info.IsArrived) {
            building->Rebuild();
            return;
        }
    }
    if (isNext) {
        building->ShowAsPreview();
        building->ShowBuildingsCorners(true, false);
        return;
    }
    building->Deactivate();
}

bool WorldMapBuildingsController::HasArrived() {
    EnsureClassified();
    return std::any_of(buildingInfos.begin(), buildingInfos.end(), [](const auto& i) { return i.IsArrived; });
}

const std::vector<MapBuildingInfo>& WorldMapBuildingsController::BuildingInfos() {
    EnsureClassified();
    return buildingInfos;
}

std::vector<MapBuildingInfo> WorldMapBuildingsController::LastArrivedBuildings() {
    EnsureClassified();
    std::vector<MapBuildingInfo> result;
    for (auto it = buildingInfos.rbegin(); it != buildingInfos.rend(); ++it) {
        if (!it->IsArrived) continue;
        // Entries are sorted, so the first other level ends the group: finished levels 1, 2, 2
        // give the two entries of level 2.
        if (!result.empty() && it->BuildingLevel != result.front().BuildingLevel) break;
        result.push_back(*it);
    }
    return result;
}

// The group may consist of hidden buildings when none stands on the current or next level.
std::vector<MapBuildingInfo> WorldMapBuildingsController::GetNextBuildings() {
    EnsureClassified();
    std::vector<MapBuildingInfo> result;
    for (const auto& info : buildingInfos) {
        if (info.IsArrived) continue;
        if (!result.empty() && info.BuildingLevel != result.front().BuildingLevel) break;
        result.push_back(info);
    }
    return result;
}
