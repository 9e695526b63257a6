#pragma once
#include "progression/boosts/BaseAspect.h"

// Marks the set for the factories.
class SpeedUpSeveralFactoriesAspect : public BaseAspect {
public:
    ::AspectType AspectType() const override { return AspectType::UpgradeSeveralFactories; }
    void Activate() override {}
    void Deactivate() override {}
};
