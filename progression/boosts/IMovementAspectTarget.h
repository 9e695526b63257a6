#pragma once

// The movement a riding animal speeds up, found on the boost's owner.
class IMovementAspectTarget {
public:
    virtual ~IMovementAspectTarget() = default;
    // 1 ends the boost.
    virtual void SetSpeedMultiplier(float multiplier) = 0;
};
