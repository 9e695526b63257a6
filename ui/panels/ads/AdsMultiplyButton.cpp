/*
 * Adds a reward factor and an analytics report to the base button's ready and waiting looks, and
 * can fade itself out.
 */
#include "ui/panels/ads/AdsMultiplyButton.h"

#include "frame/Game.h"
#include "frame/states/TovikSceneAnalHelper.h"
#include "platform/anim/Animator.h"
#include "platform/core/Registration.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

#include <fmt/format.h>

BLOCKYARD_REGISTER(AdsMultiplyButton);

void AdsMultiplyButton::Activate(RewardType type) {
    AdsProceedButton::Activate(type);
    ::RewardedController* rewarded = Game::RewardedController();
    // Without a controller the factor falls back to the default of RewardedRemoteInfo, so the
    // label still has a number.
    int multiplier = rewarded ? rewarded->RewardMultiplier() : RewardedRemoteInfo{}.RewardsMultiply;
    if (multiplyText) multiplyText->SetText(fmt::format("x{0}", multiplier));
    TovikSceneAnalHelper::TrackRewardedOffer(RewardedController::GetRewardAdName(RewardType::MultiplyReward));
}

void AdsMultiplyButton::Hide() {
    // An assigned group wins over one found on the button's own object; with neither, nothing
    // fades.
    platform::CanvasGroup* group = selfGroup ? selfGroup.Get() : GetComponent<platform::CanvasGroup>();
    if (!group) return;
    platform::Tweens::Kill(group);
    platform::Tweens::FadeTo(group, 0.0f, 0.5f);
}
