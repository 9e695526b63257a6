/*
 * Pays the level reward, offers to multiply it by an advertisement and reveals the proceed button
 * after a delay. SetReward takes the active track reward, pays it and moves the track on.
 * MultiplyReward runs the advertisement, whose result reaches OnRewardShowed and pays the
 * difference. Show and ShowProceed stop every routine of this panel, so a coin burst that should
 * survive has to be started after them.
 */
#include "ui/panels/finish/BaseRewardedFinishPanel.h"

#include "frame/Game.h"
#include "frame/levels/LevelsController.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/states/InGameContext.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "ui/BridgeGameRewardsController.h"
#include "ui/panels/GameUIController.h"
#include "ui/previews/UnlockableCameraBlock.h"

#include <fmt/format.h>

BLOCKYARD_REGISTER(BaseRewardedFinishPanel);
BLOCKYARD_REGISTER_METHOD(BaseRewardedFinishPanel, MultiplyReward);
BLOCKYARD_REGISTER_METHOD(BaseRewardedFinishPanel, LoadNextLevel);

using namespace platform;

void BaseRewardedFinishPanel::Show() {
    AnimatedPanel::Show();
    Activate();
    // Must precede the start of the delay, or it would stop the new routine; it also drops a delay
    // left from an earlier opening.
    StopAllRoutines();
    StartRoutine(ShowProceedAfterDelay());
    if (proceedGroup) {
        Tweens::Kill(proceedGroup.Get());
        // Opacity 0 gives ShowProceed a full fade-in, and the inactive object cannot be pressed
        // before that.
        proceedGroup->SetAlpha(0);
        proceedGroup->gameObject()->SetActive(false);
    }
}

void BaseRewardedFinishPanel::Activate() {
    AnimatedPanel::Activate();
    // Runs on each activation, so the button asks again whether an advertisement is ready.
    if (adsButton) adsButton->Activate(RewardedController::RewardType::MultiplyReward);
}

void BaseRewardedFinishPanel::SetReward() {
    ::BridgeGameRewardsController* track = Game::BridgeGameRewardsController();
    BridgeGameRewardsInfo reward = track ? track->GetActiveReward() : BridgeGameRewardsInfo{};
    // With no track or an empty reward, moneyCountOnVictory keeps the value it already had, and
    // that amount is paid below.
    if (reward.RewardCount > 0) {
        moneyCountOnVictory = reward.RewardCount;
        UpdateVictoryMoneyCount(moneyCountOnVictory);
        UnlockableCameraBlock::ShowIn(reward.VisualObject, previewImage.Get());
        if (reward.AddAspect) {
            if (auto* aspects = InGameContext::Find<CharacterAspectsController>())
                aspects->AddAspect(reward.RewardedAspect, true, false);
        }
    }
    PayReward(moneyCountOnVictory, "finish");
    // Comes after the active reward has been read and paid; advancing earlier would make
    // GetActiveReward return a different entry.
    AdvanceRewardTrack();
    // The money is already credited here; the burst follows a second later and does not decide the
    // payout.
    StartRoutine(SpawnCoinsAfter(1, moneyCountOnVictory));
}

void BaseRewardedFinishPanel::OnRewardShowed(bool state) {
    // The flag makes the extra payment happen once, even if a second result arrives.
    if (!state || adsGetted) return;
    adsGetted = true;
    if (adsButton) adsButton->Hide();
    ::RewardedController* rewarded = Game::RewardedController();
    int multiplier = rewarded ? rewarded->RewardMultiplier() : RewardedRemoteInfo{}.RewardsMultiply;
    // The base amount was paid by SetReward, so only the rest is due: 30 with a factor of 3 pays
    // 60 more, and the text shows +90.
    int extra = moneyCountOnVictory * (multiplier - 1);
    PayReward(extra, "finish_ads");
    UpdateVictoryMoneyCount(moneyCountOnVictory * multiplier);
    // An earned reward ends the wait for the proceed button. This goes before the coin routine,
    // because ShowProceed would stop it.
    if (!proceedGroup || !proceedGroup->gameObject()->activeSelf()) ShowProceed();
    StartRoutine(SpawnCoinsAfter(0, extra));
}

void BaseRewardedFinishPanel::MultiplyReward() {
    if (adsGetted) return;
    ::RewardedController* rewarded = Game::RewardedController();
    if (rewarded && rewarded->RewardReady(RewardedController::RewardType::MultiplyReward)) {
        // The panel may be gone when the advertisement ends, so the callback checks the reference
        // first.
        Ref<BaseRewardedFinishPanel> self(this);
        rewarded->ShowRewarded(RewardedController::RewardType::MultiplyReward, [self](bool earned) {
            if (self) self->OnRewardShowed(earned);
        });
        return;
    }
    GameUIController* ui = GameUIController::Instance();
    // With no advertisement ready, the shared hint is played from its start and the offer stays
    // open for another try.
    if (Animator* hint = ui ? ui->AdsNotReadyAnimator() : nullptr) {
        hint->gameObject()->SetActive(true);
        hint->Play("Show", -1, 0);
    }
}

void BaseRewardedFinishPanel::LoadNextLevel() {
    if (::LevelsController* levels = Game::LevelsController()) levels->LoadNext(true, true);
}

void BaseRewardedFinishPanel::ShowProceed() {
    // Cancels a delay still running, so the button is not faded in a second time.
    StopAllRoutines();
    if (!proceedGroup) return;
    proceedGroup->gameObject()->SetActive(true);
    Tweens::Kill(proceedGroup.Get());
    Tweens::FadeTo(proceedGroup.Get(), 1.0f, 0.5f);
}

void BaseRewardedFinishPanel::UpdateVictoryMoneyCount(int moneyCount) {
    if (moneyCountText) moneyCountText->SetText(fmt::format("+{0}", moneyCount));
}

void BaseRewardedFinishPanel::PayReward(int count, const char* place) {
    if (::PlayerMoneyController* money = Game::PlayerMoneyController()) money->AddMoney(count, place, true);
}

void BaseRewardedFinishPanel::AdvanceRewardTrack() {
    if (::BridgeGameRewardsController* track = Game::BridgeGameRewardsController()) track->IncreaseActiveRewardId();
}

void BaseRewardedFinishPanel::SpawnCoins(int count) {
    if (moneyInfoBlock && moneySpawnPoint) moneyInfoBlock->SpawnMoneyAt(moneySpawnPoint->position(), count, 10);
}

Routine BaseRewardedFinishPanel::ShowProceedAfterDelay() {
    co_await RealSeconds{delayToShowProceed};
    ShowProceed();
}

Routine BaseRewardedFinishPanel::SpawnCoinsAfter(float seconds, int count) {
    // A delay of zero still waits one frame, so the burst after an advertisement never starts
    // inside the result callback.
    if (seconds > 0)
        co_await Seconds{seconds};
    else
        co_await NextFrame{};
    SpawnCoins(count);
}
