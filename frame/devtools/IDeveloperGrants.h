#pragma once

// What the developer panel grants from the services above the frame: every inventory item and every riding
// animal.
class IDeveloperGrants {
public:
    virtual ~IDeveloperGrants() = default;
    virtual void GrantAllItems() = 0;
    virtual void GrantAllAnimals() = 0;
};
