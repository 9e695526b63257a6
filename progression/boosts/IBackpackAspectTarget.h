#pragma once

// The backpack a backpack boost enlarges, found on the boost's owner.
class IBackpackAspectTarget {
public:
    virtual ~IBackpackAspectTarget() = default;
    // Capacity becomes multiplier × the upgraded capacity; 1 ends the boost.
    virtual void IncreaseMaxBackpack(int multiplier) = 0;
};
