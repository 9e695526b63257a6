#pragma once
#include "platform/core/Object.h"

#include <vector>

class BackPackController;
class IThingContainer;
class ThingConfig;

// The backpacks standing in a holder's trigger, in the order they came, each once.
class CarrierList {
public:
    using Entries = std::vector<platform::Ref<BackPackController>>;

    const Entries& List() const { return entries; }
    bool Contains(const BackPackController* backpack) const;
    void Add(BackPackController* backpack);
    void Remove(const BackPackController* backpack);
    // One thing off the top of the holder to each carrier that stands still and has room for the kind, in order;
    // how many were given.
    int GiveEach(IThingContainer& holder, const ThingConfig* kind) const;

private:
    Entries entries;
};
