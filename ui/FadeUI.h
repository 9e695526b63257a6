#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "progression/ads/AdsFadePanelBase.h"

#include <functional>
#include <vector>

// The full-screen fade overlay of the process, made once from the template "FadeUI" and kept across scene loads.
// Fades run on the tween engine's default (scaled) clock; the waits around them are real seconds.
class FadeUI : public platform::Component {
public:
    static constexpr const char* RESOURCES_LOAD_PATH = "FadeUI";

    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::GameObject> simpleBlock;
    std::vector<platform::Ref<AdsFadePanelBase>> adsPanels;

    template <class V>
    void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("simpleBlock", simpleBlock);
        v("adsPanels", adsPanels);
    }

    // An instance of the template (a bare overlay when it is missing), kept across loads, inactive; it runs the
    // notice before each interstitial that asks for one and goes away whenever an advertisement of the game closes.
    static FadeUI* Generate();

    // Fades the plain cover in, then waits waitDelay real seconds and calls onShowed.
    void Show(std::function<void()> onShowed, float waitDelay, float appearingTime, bool blocksRaycasts);
    // Fades in before an interstitial, with the countdown panel the ads-fade settings choose; the panel calls
    // onShowed when its count ends.
    void ShowAds(std::function<void()> onShowed, float waitDelay, float appearingTime);
    // Waits waitDelay real seconds, fades out, calls onHided and deactivates; when inactive, calls onHided at once.
    void Hide(std::function<void()> onHided, float waitDelay, float appearingTime);
    // Removes the overlay at once, with no fade and no callbacks.
    void Deactivate();

private:
    void FadeIn(float appearingTime, std::function<void()> onComplete);
    void DeactivatePanels();
    platform::Routine CallAfter(float realSeconds, std::function<void()> callback);
    platform::Routine HideAfter(float realSeconds, float appearingTime, std::function<void()> onHided);

    platform::Subscription rewardedClosedSubscription;
    platform::Subscription adsNoticeSubscription;
    platform::Subscription interstitialClosedSubscription;
};
