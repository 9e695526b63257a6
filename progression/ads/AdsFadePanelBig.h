#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "progression/ads/AdsFadePanelBase.h"

// The big countdown notice: a timer image drains from full to empty over the count.
class AdsFadePanelBig : public AdsFadePanelBase {
public:
    platform::Ref<platform::Image> timeImage;
    platform::Ref<platform::GameObject> timerBlock;
    bool update = false;
    AdsFadeRemoteInfo AdsInfo;

    template <class V>
    void Fields(V& v) {
        AdsFadePanelBase::Fields(v);
        v("timeImage", timeImage);
        v("timerBlock", timerBlock);
    }

    void Show(std::function<void()> onShowed, const AdsFadeRemoteInfo& info, float readDelay) override;
    // Starts the count; a hidden timer (showTimer off) is not drained, but the count still asks for the advertisement.
    void OnShowed() override;
    void ShowAds() override;
    void Update() override;
};
