#pragma once
#include <unordered_set>
#include <vector>

class FactoryConfig;
class ThingConfig;

// What a level yields: kinds that are mined or dropped by animals, and the recipes of its factories in scene
// order.
struct ProductionGraph {
    std::unordered_set<ThingConfig*> mined;
    std::unordered_set<ThingConfig*> droppedByAnimals;
    std::vector<const FactoryConfig*> factories;

    bool IsRaw(ThingConfig* thing) const { return mined.contains(thing) || droppedByAnimals.contains(thing); }
    // The active scene's mining zones and factories, built or not.
    static ProductionGraph FromScene();
};
