#pragma once

// The fighting area a unit stands in, as its AI asks it: a component on the unit's object or one of its parents.
class IMonsterZone {
public:
    virtual ~IMonsterZone() = default;
    virtual bool IsPlayerInZone() const = 0;
};
