#pragma once
#include <vector>

class IUnit;

// The level's unit list (InGameContext.AllUnits) as units join and leave it; nothing without a level context.
class UnitsList {
public:
    static void Add(IUnit* unit);
    static void Remove(IUnit* unit);
    // The live units in creation order (the pet excepted).
    static std::vector<IUnit*> All();
};
