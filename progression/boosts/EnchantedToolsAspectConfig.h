/*
 * Holds the asset-side settings of the enchanted-tools boost and the getters that let a remote
 * record override some of them. Callers should use the getters, since the fields alone may not be
 * the values in effect.
 */
#pragma once
#include "platform/core/Math.h"
#include "progression/boosts/AspectConfig.h"

// Declared only, because the header needs no more than a pointer to it; code that reads its
// members needs the full type.
struct EnchantedToolsRemoteData;

// Enchanted tools: every mining hit yields more things.
class EnchantedToolsAspectConfig : public AspectConfig {
public:
    // The fallback for EnchantedMultiplier(), which returns the remote coefficient instead when
    // the record is on.
    int enchantedMultiplier = 2;
    int AttemptsToFirstAppear = 15;
    float LifeTime = 20;
    platform::Vector2Int RangeToNextAppears{10, 20};
    float DropRadius = 2;
    platform::Template* EnchantedToolsOfferObjectPrefab = nullptr;

    template <class V>
    void Fields(V& v) {
        // Visits the shared boost settings too; without this call they would be left out of the
        // asset's fields.
        AspectConfig::Fields(v);
        v("enchantedMultiplier", enchantedMultiplier);
        v("AttemptsToFirstAppear", AttemptsToFirstAppear);
        v("LifeTime", LifeTime);
        v("RangeToNextAppears", RangeToNextAppears);
        v("DropRadius", DropRadius);
        v("EnchantedToolsOfferObjectPrefab", EnchantedToolsOfferObjectPrefab);
    }

    int EnchantedMultiplier() const;

    ::AspectType AspectType() const override { return AspectType::EnchantedTools; }
    float Duration() const override;
    bool IsInfinite() const override;
    std::string GetMultiplyDescriptionText() const override;
    std::unique_ptr<BaseAspect> GenerateAspect(AspectConfig* config, platform::GameObject* owner) const override;
    std::string GetAdsName() const override { return "ad_rewarded_etools"; }

private:
    // The remote record when it is switched on, else null.
    static const EnchantedToolsRemoteData* Remote();
};
