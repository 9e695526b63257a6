#pragma once
#include "progression/boosts/BaseAspect.h"

// Marks the set for the farms: how many extra workers each farm brings.
class SeveralFarmersAspect : public BaseAspect {
public:
    int additiveFarmersCount = 0;

    int AdditiveFarmersCount() const { return additiveFarmersCount; }

    ::AspectType AspectType() const override { return AspectType::SeveralFarmers; }
    void Refresh(AspectConfig* config) override;
    void Activate() override {}
    void Deactivate() override {}
};
