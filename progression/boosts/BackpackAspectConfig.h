/*
 * Pairs the authored multiplier with getters that let a remote record replace it, so callers
 * should read the getters and not the fields.
 */
#pragma once
#include "progression/boosts/AspectConfig.h"

struct BackpackRemoteData;

// A bigger backpack: its capacity is multiplied.
class BackpackAspectConfig : public AspectConfig {
public:
    // The authored value, used while no remote record is switched on.
    int multiplier = 2;

    template <class V>
    void Fields(V& v) {
        AspectConfig::Fields(v);
        v("multiplier", multiplier);
    }

    int Multiplier() const;

    ::AspectType AspectType() const override { return AspectType::Backpack; }
    float Duration() const override;
    bool IsInfinite() const override;
    std::string GetMultiplyDescriptionText() const override;
    std::unique_ptr<BaseAspect> GenerateAspect(AspectConfig* config, platform::GameObject* owner) const override;
    std::string GetAdsName() const override { return "ad_rewarded_backpack"; }

private:
    // The record in force, or null; DurationOr and IsInfiniteOr fall back to the authored fields
    // on null.
    static const BackpackRemoteData* Remote();
};
