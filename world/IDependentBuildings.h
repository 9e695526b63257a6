#pragma once
#include "platform/core/Object.h"

#include <vector>

class Building;

// Something whose quests depend on buildings.
class IDependentBuildings {
public:
    virtual ~IDependentBuildings() = default;
    virtual const std::vector<platform::Ref<Building>>& DependentBuildings() const = 0;
};
