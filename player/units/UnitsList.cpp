#include "player/units/UnitsList.h"

#include <algorithm>

std::vector<IUnit*>& UnitsList::All() {
    static std::vector<IUnit*> units;
    return units;
}

void UnitsList::Add(IUnit* unit) {
    All().push_back(unit);
}

void UnitsList::Remove(IUnit* unit) {
    std::erase(All(), unit);
}
