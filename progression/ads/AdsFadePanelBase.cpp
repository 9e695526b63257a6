/*
 * Stores a notice's delay and callback before activating its object and restarting the "Show"
 * animation, then gives control back to the caller through that callback in ShowAds.
 */
#include "progression/ads/AdsFadePanelBase.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

void AdsFadePanelBase::Show(std::function<void()> onShowed, const AdsFadeRemoteInfo&, float readDelay) {
    baseDelayToShow = delayToShow = readDelay;
    OnShowedAction = std::move(onShowed);
    gameObject()->SetActive(true);
    if (selfAnimator) selfAnimator->Play("Show", -1, 0);
}

void AdsFadePanelBase::ShowAds() {
    if (OnShowedAction) OnShowedAction();
}

void AdsFadePanelBase::Deactivate() {
    gameObject()->SetActive(false);
}
