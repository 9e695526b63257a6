#pragma once

class ThingConfig;

// A quest about one kind of thing.
class IThingQuest {
public:
    virtual ~IThingQuest() = default;
    virtual ::ThingConfig* ThingConfig() const = 0;
};
