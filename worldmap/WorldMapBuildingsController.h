#pragma once
#include "platform/core/Component.h"
#include "worldmap/MapBuildingInfo.h"

#include <vector>

class LevelInfo;

class LevelsController;
class WorldMapBuilding;

// Classifies the map's buildings by the player's level index: finished levels are built, the current and the
// next level are sites, the rest is hidden. Its entries, by level, answer what is built and what comes next.
class WorldMapBuildingsController : public platform::Component {
public:
    template <class V>
    void Fields(V&) {}

    // Every Awake of the scene has run by the first Start, so the buildings are ready then.
    void Start() override { EnsureClassified(); }

    bool HasArrived();
    const std::vector<MapBuildingInfo>& BuildingInfos();
    // All buildings of the highest finished level, last entry first; empty when nothing is finished.
    std::vector<MapBuildingInfo> LastArrivedBuildings();
    // All buildings of the lowest unfinished level; empty when every building is finished.
    std::vector<MapBuildingInfo> GetNextBuildings();

    // Where a level stands among the game biomes' levels; the count of all their levels when it is not there.
    struct LevelPlace {
        bool found = false;
        int level = 0;
        int biom = 0;
    };
    static LevelPlace FindLevel(const LevelsController& levels, const LevelInfo* level);

private:
    void EnsureClassified();
    void Classify(WorldMapBuilding* building, int currentLevel, const LevelsController& levels);

    bool classified_ = false;
    std::vector<MapBuildingInfo> buildingInfos;
};
