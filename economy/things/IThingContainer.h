#pragma once
#include "economy/things/Thing.h"
#include "economy/things/ThingContainerType.h"

class ThingConfig;

// Anything that holds things and gives or takes them one by one.
class IThingContainer {
public:
    virtual ~IThingContainer() = default;

    virtual ::ThingContainerType ThingContainerType() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool IsFull() const = 0;
    virtual bool CanAddThing(const ThingPtr& thing) const = 0;
    virtual bool CanAddThing(const ThingConfig* config) const = 0;
    // Takes the thing; the holder moves it to its place.
    virtual void AddThing(const ThingPtr& thing, bool playSound) = 0;
    // Removes and returns a thing of that kind (any kind for null), or null.
    virtual ThingPtr GetThing(const ThingConfig* config) = 0;
    virtual bool ContainsThing(const ThingConfig* config) const = 0;
    // How many of that kind it holds; null counts all.
    virtual int CountOfThings(const ThingConfig* config) const = 0;
};
