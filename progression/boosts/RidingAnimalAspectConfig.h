/*
 * Holds the settings of one mount, which the boost copies when it is refreshed. Speed, duration
 * and infinity go through getters that prefer a remote record; the collider radius, reach and
 * animation module come from the asset alone.
 */
#pragma once
#include "platform/ui/Sprite.h"
#include "progression/boosts/AspectConfig.h"

struct RidingAnimalRemoteData;

// A riding animal: faster movement, the mount's animation, a wider collider and a longer sword reach. Also the
// settings of each owned mount.
class RidingAnimalAspectConfig : public AspectConfig {
public:
    bool FromAds = false;
    // The fallback for SpeedMultiplier(): 1.3 unless the remote record is on.
    float speedMultiplier = 1.3f;
    // Replaces the character collider's radius during the ride; it is not added to it.
    float CharacterRadius = 0.8f;
    float TimeOutToAppear = 60;
    // Not used by the description text, which shows SpeedMultiplier().
    float VisualMultiply = 2;
    float AdditiveRange = 0.5f;
    // Passed to the owner's animator on activation and again on deactivation.
    platform::Template* AnimationMovementModule = nullptr;
    platform::Sprite* Sprite = nullptr;

    template <class V>
    void Fields(V& v) {
        AspectConfig::Fields(v);
        v("FromAds", FromAds);
        v("speedMultiplier", speedMultiplier);
        v("CharacterRadius", CharacterRadius);
        v("TimeOutToAppear", TimeOutToAppear);
        v("VisualMultiply", VisualMultiply);
        v("AdditiveRange", AdditiveRange);
        v("AnimationMovementModule", AnimationMovementModule);
        v("Sprite", Sprite);
    }

    float SpeedMultiplier() const;

    ::AspectType AspectType() const override { return AspectType::RidingAnimal; }
    float Duration() const override;
    bool IsInfinite() const override;
    std::string GetMultiplyDescriptionText() const override;
    std::unique_ptr<BaseAspect> GenerateAspect(AspectConfig* config, platform::GameObject* owner) const override;
    std::string GetAdsName() const override { return "ad_rewarded_pig"; }

private:
    // The remote record when its use flag is set; null when it is off or there is no bonus
    // controller.
    static const RidingAnimalRemoteData* Remote();
};
