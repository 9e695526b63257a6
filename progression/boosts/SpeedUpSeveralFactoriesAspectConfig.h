#pragma once
#include "progression/boosts/AspectConfig.h"

// Boosted production in every factory; the factories react on their own.
class SpeedUpSeveralFactoriesAspectConfig : public AspectConfig {
public:
    template <class V>
    void Fields(V& v) {
        AspectConfig::Fields(v);
    }

    ::AspectType AspectType() const override { return AspectType::UpgradeSeveralFactories; }
    std::unique_ptr<BaseAspect> GenerateAspect(AspectConfig* config, platform::GameObject* owner) const override;
    std::string GetAdsName() const override { return "ad_rewarded_several_factories"; }
};
