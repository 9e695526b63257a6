/*
 * Presents a boost offer, runs its rewarded advertisement and hands over the boost. SetAdsInfo
 * stores the offer and fills the texts, then Show opens the popup and passes the stored reward
 * kind to the button. A press on the button leads through the advertisement to OnAdsShowed, which
 * grants the boost and closes the panel. Declining closes it without a grant. Both ways of closing
 * raise OnStartHide, but OnTaken comes only with an earned reward.
 */
#include "ui/panels/ads/AdsItemPanel.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "frame/states/TovikSceneAnalHelper.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "progression/InterstitialsController.h"
#include "progression/RidingAnimalsController.h"
#include "progression/boosts/AspectConfig.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "progression/boosts/RidingAnimalAspectConfig.h"
#include "ui/panels/GameUIController.h"
#include "ui/previews/UnlockableCameraBlock.h"
#include "ui/sound/SoundEventReceiver.h"

#include <fmt/format.h>

BLOCKYARD_REGISTER(AdsItemPanel);
BLOCKYARD_REGISTER_METHOD(AdsItemPanel, OnPressShowAds);
BLOCKYARD_REGISTER_METHOD(AdsItemPanel, OnPressNoThanks);
BLOCKYARD_REGISTER_METHOD(AdsItemPanel, Deactivate);

std::string AdsItemPanel::DurationText(float duration) {
    int seconds = static_cast<int>(duration);
    // The fraction is dropped first: 120.9 becomes 120 and prints 2 with the minutes label, while
    // 90 is no whole minute and prints 90 with the seconds label.
    if (seconds % 60 == 0) return fmt::format("{0}{1}", seconds / 60, Tovik::getLocalizedString("MIN"));
    return fmt::format("{0}{1}", seconds, Tovik::getLocalizedString("SEC"));
}

void AdsItemPanel::SetAdsInfo(AspectConfig* config, CharacterAspectsController* controller, RewardType type) {
    aspectConfig = config;
    aspectsController = controller;
    rewardType = type;
    // A null offer is still stored, which makes OnAdsShowed grant nothing; the texts keep their
    // previous content.
    if (!config) return;
    if (!config->CameraObject)
        platform::Log::Error("AdsItemPanel: the boost \"{}\" has no preview model", config->Name());
    UnlockableCameraBlock::ShowIn(config->CameraObject, previewImage.Get());
    if (objectName) objectName->SetText(Tovik::getLocalizedString(config->DescriptionName));
    if (objectDescription) objectDescription->SetText(config->DescriptionText);
    if (objectMultiplyDescription) objectMultiplyDescription->SetText(config->GetMultiplyDescriptionText());
    TovikSceneAnalHelper::TrackRewardedOffer(config->GetAdsName());
    // An endless boost hides the timer block, and its duration text is left untouched.
    bool timed = !config->IsInfinite();
    if (timerObject) timerObject->SetActive(timed);
    if (timed && timerText) timerText->SetText(DurationText(config->Duration()));
}

void AdsItemPanel::Show() {
    isActive = true;
    GameUIController* ui = GameUIController::Instance();
    // Clears a "not ready" hint that an earlier press may have left on screen.
    if (platform::Animator* hint = ui ? ui->AdsNotReadyAnimator() : nullptr) hint->gameObject()->SetActive(false);
    AnimatedPanel::Show();
    StopAllRoutines();
    // Uses the kind stored by SetAdsInfo, so the offer has to be set before the panel is shown.
    if (adsButton) adsButton->Activate(rewardType);
    if (SoundEventReceiver* sounds = Game::UiSoundEventReceiver()) sounds->Play(appearConfig);
    OnStartShows.Raise();
}

void AdsItemPanel::Hide() {
    // With an animator the object stays on and IsActive stays true until Deactivate is called, so
    // the closing animation can be seen.
    if (selfAnimator) {
        AnimatedPanel::Hide();
        return;
    }
    Deactivate();
}

void AdsItemPanel::Deactivate() {
    AnimatedPanel::Deactivate();
    isActive = false;
}

void AdsItemPanel::ShowNotReadyHint() {
    GameUIController* ui = GameUIController::Instance();
    if (platform::Animator* hint = ui ? ui->AdsNotReadyAnimator() : nullptr) {
        hint->gameObject()->SetActive(true);
        hint->Play("Show", -1, 0);
    }
}

void AdsItemPanel::OnPressShowAds() {
    ::RewardedController* rewarded = Game::RewardedController();
    RewardType buttonType = adsButton ? adsButton->rewardType : rewardType;
    // The button may still hold the kind from its last Activate while the panel already has a
    // newer offer, so both kinds must be ready. The advertisement is then requested for the
    // panel's own kind.
    if (rewarded && rewarded->RewardReady(buttonType) && rewarded->RewardReady(rewardType)) {
        // The result arrives later, when the panel may be gone; the callback tests this reference
        // before using it.
        platform::Ref<AdsItemPanel> self(this);
        rewarded->ShowRewarded(rewardType, [self](bool earned) {
            if (self) self->OnAdsShowed(earned);
        });
        return;
    }
    ShowNotReadyHint();
}

void AdsItemPanel::OnPressNoThanks() {
    StopAllRoutines();
    Hide();
    OnStartHide.Raise();
}

void AdsItemPanel::OnAdsShowed(bool result) {
    // An unearned result leaves the popup open with its offer, so the player can press again or
    // decline.
    if (!result || !aspectConfig) return;
    // Riding animals go to their own controller as mounts; the other kinds are added as character
    // aspects.
    if (aspectConfig->AspectType() == AspectType::RidingAnimal) {
        auto* animal = dynamic_cast<RidingAnimalAspectConfig*>(aspectConfig);
        if (::RidingAnimalsController* animals = Game::RidingAnimalsController(); animals && animal)
            animals->AddMounts({animal}, false);
    } else if (CharacterAspectsController* aspects = aspectsController.Get()) {
        aspects->AddAspect(aspectConfig->AspectType(), true, false);
    }
    // Raised before the hide starts, so listeners hear of the grant ahead of OnStartHide.
    OnTaken.Raise();
    StopAllRoutines();
    Hide();
    OnStartHide.Raise();
    // Reached only after an earned reward; declining leaves the interstitial timing as it was.
    if (::InterstitialsController* interstitials = Game::InterstitialsController())
        interstitials->UpdateNextInterstitialTime();
}
