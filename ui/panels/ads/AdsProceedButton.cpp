/*
 * Switches a button between its waiting and ready looks. Activate sets the kind and first look,
 * then Update polls until an advertisement is ready.
 */
#include "ui/panels/ads/AdsProceedButton.h"

#include "frame/Game.h"
#include "platform/anim/Animator.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(AdsProceedButton);

void AdsProceedButton::Activate(RewardType type) {
    rewardType = type;
    isAdsReady = IsAdsReady();
    ApplyLook();
}

bool AdsProceedButton::IsAdsReady() const {
    ::RewardedController* rewarded = Game::RewardedController();
    return rewarded && rewarded->RewardReady(rewardType);
}

void AdsProceedButton::Update() {
    // Stops asking once ready, so the look is applied a single time and "Play" is not restarted
    // every frame.
    if (isAdsReady || !IsAdsReady()) return;
    isAdsReady = true;
    ApplyLook();
}

void AdsProceedButton::ApplyLook() {
    if (selfAnimator) selfAnimator->Play(isAdsReady ? "Play" : "Idle", -1, 0);
    if (claimBlock) claimBlock->SetActive(isAdsReady);
    if (waitForAdsBlock) waitForAdsBlock->SetActive(!isAdsReady);
}
