#pragma once

// A farm as the upgrade cards read it: whether a level has one, and its slots before the FarmCapacity upgrade.
class IFarmView {
public:
    virtual ~IFarmView() = default;
    virtual int DefaultThingsCount() const = 0;
};
