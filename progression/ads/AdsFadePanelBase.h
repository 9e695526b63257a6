#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "progression/AdsFadeController.h"

#include <functional>

namespace platform {
class Animator;
}

// One countdown notice on the fade overlay before an interstitial; calls OnShowedAction when its count ends.
class AdsFadePanelBase : public platform::Component {
public:
    platform::Ref<platform::Animator> selfAnimator;
    float baseDelayToShow = 0;
    float delayToShow = 0;
    std::function<void()> OnShowedAction;

    template <class V>
    void Fields(V& v) {
        v("selfAnimator", selfAnimator);
    }

    // Takes the countdown and the callback, activates the panel and plays "Show" from its start.
    virtual void Show(std::function<void()> onShowed, const AdsFadeRemoteInfo& info, float readDelay);
    // Run when the appear animation has played: starts the countdown.
    virtual void OnShowed() = 0;
    // Runs OnShowedAction when set.
    virtual void ShowAds();
    void Deactivate();
};
