/*
 * Fills and drains the timer image while a countdown runs. Show prepares the panel, but Update
 * does nothing until OnShowed sets the flag, and ShowAds clears it after running the callback.
 */
#include "progression/ads/AdsFadePanelBig.h"

#include "platform/anim/Animator.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"

BLOCKYARD_REGISTER(AdsFadePanelBig);
BLOCKYARD_REGISTER_METHOD(AdsFadePanelBig, OnShowed);
BLOCKYARD_REGISTER_METHOD(AdsFadePanelBig, ShowAds);

void AdsFadePanelBig::Show(std::function<void()> onShowed, const AdsFadeRemoteInfo& info, float readDelay) {
    if (timeImage) timeImage->SetFillAmount(1);
    AdsFadePanelBase::Show(std::move(onShowed), info, readDelay);
    if (timerBlock) timerBlock->SetActive(info.showTimer);
    AdsInfo = info;
}

// Counts down with or without the timer shown, so the advertisement is always asked for.
void AdsFadePanelBig::OnShowed() {
    update = true;
}

void AdsFadePanelBig::ShowAds() {
    AdsFadePanelBase::ShowAds();
    update = false;
    delayToShow = -1;
}

void AdsFadePanelBig::Update() {
    if (!update) return;
    // The check on baseDelayToShow prevents a division by zero. With a delay of 4 and 1 second
    // left the fill is 0.25.
    if (AdsInfo.showTimer && timeImage && baseDelayToShow > 0) timeImage->SetFillAmount(delayToShow / baseDelayToShow);
    delayToShow -= platform::Time::deltaTime();
    if (delayToShow <= 0) ShowAds();
}
