/*
 * Runs the same kind of countdown as a text label. Update waits for the flag set in OnShowed, and
 * ShowAds clears it once the callback has run.
 */
#include "progression/ads/AdsFadePanelSmall.h"

#include "frame/kit/Tovik.h"
#include "platform/anim/Animator.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

BLOCKYARD_REGISTER(AdsFadePanelSmall);
BLOCKYARD_REGISTER_METHOD(AdsFadePanelSmall, OnShowed);
BLOCKYARD_REGISTER_METHOD(AdsFadePanelSmall, ShowAds);

void AdsFadePanelSmall::Show(std::function<void()> onShowed, const AdsFadeRemoteInfo& info, float readDelay) {
    AdsFadePanelBase::Show(std::move(onShowed), info, readDelay);
    // Written here because Update leaves the label alone until the count starts.
    WriteLabel();
}

void AdsFadePanelSmall::OnShowed() {
    update = true;
}

void AdsFadePanelSmall::ShowAds() {
    AdsFadePanelBase::ShowAds();
    update = false;
    delayToShow = -1;
}

void AdsFadePanelSmall::Update() {
    if (!update) return;
    delayToShow -= platform::Time::deltaTime();
    WriteLabel();
    if (delayToShow <= 0) ShowAds();
}

void AdsFadePanelSmall::WriteLabel() {
    if (!text) return;
    // Rounding up makes 2.1 seconds read as 3; the clamp keeps a long last frame from showing a
    // negative number.
    int seconds = static_cast<int>(std::ceil(std::max(0.0f, delayToShow)));
    text->SetText(Tovik::getLocalizedString("AD_IN_CURRENT", std::to_string(seconds)));
}
