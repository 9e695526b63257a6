#pragma once

class WorldMapBuilding;

// Where one map building stands in the level list and what the player's progress makes of it.
struct MapBuildingInfo {
    WorldMapBuilding* Building = nullptr;
    int BuildingLevel = 0;  // absolute index over the game biomes' levels, map levels included
    int BiomIndex = 0;
    bool IsArrived = false;  // the level is finished
    bool IsNext = false;     // the level is the current one or the one after it
};
