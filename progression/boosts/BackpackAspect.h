#pragma once
#include "progression/boosts/BaseAspect.h"

// Multiplies the capacity of the owner's backpack.
class BackpackAspect : public BaseAspect {
public:
    int backpackMultiplier = 2;

    ::AspectType AspectType() const override { return AspectType::Backpack; }
    void Refresh(AspectConfig* config) override;
    void Activate() override;
    void Deactivate() override;
};
