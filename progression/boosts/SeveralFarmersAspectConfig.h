#pragma once
#include "progression/boosts/AspectConfig.h"

// Extra farm workers; the farms bring them on their own when they see the boost.
class SeveralFarmersAspectConfig : public AspectConfig {
public:
    int AdditionalFarmersCount = 1;

    template <class V>
    void Fields(V& v) {
        AspectConfig::Fields(v);
        v("AdditionalFarmersCount", AdditionalFarmersCount);
    }

    ::AspectType AspectType() const override { return AspectType::SeveralFarmers; }
    // "+" and the localised effect line.
    std::string GetMultiplyDescriptionText() const override;
    std::unique_ptr<BaseAspect> GenerateAspect(AspectConfig* config, platform::GameObject* owner) const override;
    std::string GetAdsName() const override { return "ad_rewarded_several_farmers"; }
};
