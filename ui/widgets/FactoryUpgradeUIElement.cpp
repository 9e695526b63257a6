/*
 * Switches a factory's bonus offer between its plus and timer faces, and passes a watched
 * advertisement on to the bonus module. Initialize must come first, since it supplies the module
 * and the zone that Show tests. Nothing here counts time: the caller feeds UpdateTimer and ends
 * the timer face with ProceedAfterTimer. A press goes out through RequestRewarded, and OnAdsShowed
 * receives the result.
 */
#include "ui/widgets/FactoryUpgradeUIElement.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "frame/states/TovikSceneAnalHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "progression/RewardedController.h"
#include "ui/widgets/IAdvertisementBonus.h"

BLOCKYARD_REGISTER(FactoryUpgradeUIElement);
BLOCKYARD_REGISTER_METHOD(FactoryUpgradeUIElement, OnPressReward);

using RewardType = RewardedController::RewardType;

void FactoryUpgradeUIElement::Initialize(IAdvertisementBonus* module, LandscapeZoneConfig* zone) {
    advertisementModule = module;
    myZone = zone;
    if (module && module->BonusActive()) {
        // SetTextStatus leaves currentState alone, so each branch sets both; SetCurrentState later
        // keeps the two together through SwitchFaces.
        SetTextStatus(false, true);
        currentState = ShowState::ShowTimer;
    } else {
        SetTextStatus(true, false);
        currentState = ShowState::ShowPlus;
    }
    if (plusText) plusText->SetText(Tovik::getLocalizedString("MEGA_E_SPEED"));
}

void FactoryUpgradeUIElement::SetTextStatus(bool usePlus, bool useTimer) {
    SetFace(plusText.Get(), plusGroup.Get(), usePlus);
    SetFace(timerText.Get(), timerGroup.Get(), useTimer);
}

void FactoryUpgradeUIElement::SetCurrentState(ShowState state) {
    currentState = state;
    switch (state) {
        case ShowState::ShowPlus:
            SwitchFaces(plusGroup.Get(), {timerGroup.Get()});
            break;
        case ShowState::ShowTimer:
            SwitchFaces(timerGroup.Get(), {plusGroup.Get()});
            break;
    }
}

void FactoryUpgradeUIElement::ShowDelay(float seconds) {
    // The text is written before the face changes, so the timer does not come up with the previous
    // time.
    UpdateTimer(seconds);
    SetCurrentState(ShowState::ShowTimer);
}

void FactoryUpgradeUIElement::UpdateTimer(float remaining) {
    if (platform::Text* text = timerText.Get()) text->SetText(TimeText(remaining));
}

void FactoryUpgradeUIElement::Show() {
    // Only an offer that ShowOffer accepts is tracked, so refused calls do not count as offers.
    if (!ShowOffer(myZone)) return;
    TovikSceneAnalHelper::TrackRewardedOffer(RewardedController::GetRewardAdName(RewardType::UpgradeFactory));
}

void FactoryUpgradeUIElement::HideAll() {
    for (platform::CanvasGroup* group : {mineGroup.Get(), plusGroup.Get(), timerGroup.Get()})
        if (group) Fade(group, 0);
    gameObject()->SetActive(false);
}

void FactoryUpgradeUIElement::OnPressReward() {
    // A hidden offer takes no press even when called directly.
    if (!Interactable() || !gameObject()->activeInHierarchy()) return;
    RequestRewarded(RewardType::UpgradeFactory);
}

void FactoryUpgradeUIElement::OnAdsShowed(bool state) {
    // The bonus is granted only for a true result. The module is held as a plain pointer, so it
    // has to stay alive for as long as results can arrive.
    if (state && advertisementModule) advertisementModule->ApplyAdvertisement();
}
