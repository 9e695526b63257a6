/*
 * Lets code reach an object's list of buildings without knowing the object's concrete class.
 */
#pragma once
#include "platform/core/Object.h"

#include <vector>

class Building;

// Buildings tied to this object.
class IDependentBuildings {
public:
    virtual ~IDependentBuildings() = default;
    virtual const std::vector<platform::Ref<Building>>& DependentBuildings() const = 0;
};
