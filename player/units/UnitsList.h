#pragma once
#include <vector>

namespace platform {
class Transform;
}
class IUnit;

// A unit of the list with its transform, read once when it joins (a unit's transform is its object's for life).
struct ListedUnit {
    IUnit* unit = nullptr;
    platform::Transform* transform = nullptr;
};

// The level's unit list (InGameContext.AllUnits) as units join and leave it; nothing without a level context.
class UnitsList {
public:
    static void Add(IUnit* unit);
    static void Remove(IUnit* unit);
    // The live units in creation order (the pet excepted).
    static std::vector<IUnit*> All();
    // The same list with each unit's transform, kept beside InGameContext.AllUnits as it changes: for the walks
    // over every unit each frame. None without a level context.
    static const std::vector<ListedUnit>* Units();
};
