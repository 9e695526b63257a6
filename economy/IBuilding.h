#pragma once
#include "economy/factories/ProductionInfo.h"

#include <string>
#include <vector>

// The building that factories, farms and sites belong to, as the economy reads it.
class IBuilding {
public:
    virtual ~IBuilding() = default;
    virtual const std::string& BuildingName() const = 0;
    virtual bool BuiltByDefault() const = 0;
    virtual const std::vector<ProductionInfo>& ProductionIn() const = 0;
    virtual const std::vector<ProductionInfo>& ProductionOut() const = 0;
};
