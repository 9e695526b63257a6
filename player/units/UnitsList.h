#pragma once
#include <vector>

class IUnit;

// The level's live units in creation order (the pet excepted).
class UnitsList {
public:
    static void Add(IUnit* unit);
    static void Remove(IUnit* unit);
    static std::vector<IUnit*>& All();
};
