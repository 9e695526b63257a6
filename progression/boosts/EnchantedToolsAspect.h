#pragma once
#include "progression/boosts/BaseAspect.h"

// Multiplies the things of every mining hit of the owner's mining unit.
class EnchantedToolsAspect : public BaseAspect {
public:
    int mineMultiplier = 5;

    ::AspectType AspectType() const override { return AspectType::EnchantedTools; }
    void Refresh(AspectConfig* config) override;
    void Activate() override;
    void Deactivate() override;
};
