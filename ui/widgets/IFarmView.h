#pragma once

// A farm as the upgrade cards read it: whether a level has one, its slots before the FarmCapacity upgrade and its
// worker's backpack before the FarmerBackpack upgrade.
class IFarmView {
public:
    virtual ~IFarmView() = default;
    virtual int DefaultThingsCount() const = 0;
    // 0 when the farm has no worker of its own.
    virtual int WorkerBackpackSize() const = 0;
};
