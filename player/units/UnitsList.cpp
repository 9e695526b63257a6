/*
 * Maintains two parallel lists in the level context, one of objects and one of units with
 * transforms, so joining and leaving must change both.
 */
#include "player/units/UnitsList.h"

#include "frame/states/InGameContext.h"
#include "player/units/IUnit.h"

#include <algorithm>

void UnitsList::Add(IUnit* unit) {
    if (InGameContext* context = InGameContext::Current()) {
        context->AllUnits().push_back(platform::AsObject(unit));
        context->ListOf<ListedUnit>().push_back({unit, unit->GetTransform()});
    }
}

void UnitsList::Remove(IUnit* unit) {
    if (InGameContext* context = InGameContext::Current()) {
        std::erase(context->AllUnits(), platform::AsObject(unit));
        std::erase_if(context->ListOf<ListedUnit>(), [unit](const ListedUnit& listed) { return listed.unit == unit; });
    }
}

// Returns a fresh vector, so units may join or leave while a caller walks it.
std::vector<IUnit*> UnitsList::All() {
    std::vector<IUnit*> units;
    if (InGameContext* context = InGameContext::Current())
        for (platform::Object* o : context->AllUnits())
            if (auto* unit = dynamic_cast<IUnit*>(o)) units.push_back(unit);
    return units;
}

// Points at the live list: adding or removing units during a walk invalidates its iterators.
const std::vector<ListedUnit>* UnitsList::Units() {
    InGameContext* context = InGameContext::Current();
    return context ? &context->ListOf<ListedUnit>() : nullptr;
}
