#pragma once

// The miner whose hits the enchanted tools multiply, found on the boost's owner.
class IMiningAspectTarget {
public:
    virtual ~IMiningAspectTarget() = default;
    // Things per hit are multiplied by this; 1 ends the boost.
    virtual void SetMineMultiplier(int multiplier) = 0;
};
