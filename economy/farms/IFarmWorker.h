#pragma once

class FarmController;
class ThingConfig;

// A worker that a farm binds to itself: the farm's own (index 0) or an extra one (1 and up).
class IFarmWorker {
public:
    virtual ~IFarmWorker() = default;
    virtual void SetStorage(FarmController* farm, int index, ThingConfig* thing) = 0;
};
