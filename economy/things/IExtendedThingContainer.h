#pragma once
#include "economy/things/IThingContainer.h"

#include <unordered_set>

// A holder that can also be asked for any of several kinds at once.
class IExtendedThingContainer : public IThingContainer {
public:
    virtual bool ContainsAnyThing(const std::unordered_set<const ThingConfig*>& configs) const = 0;
    virtual ThingPtr GetAnyThing(const std::unordered_set<const ThingConfig*>& configs) = 0;
};
