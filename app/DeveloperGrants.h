#pragma once
#include "frame/devtools/IDeveloperGrants.h"

// The developer panel's grants, passed on to the inventory and the riding animals.
class DeveloperGrants : public IDeveloperGrants {
public:
    void GrantAllItems() override;
    void GrantAllAnimals() override;
};
