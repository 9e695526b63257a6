#pragma once
#include "platform/ui/Graphic.h"
#include "progression/ads/AdsFadePanelBase.h"

// The small countdown notice: a label that counts the whole seconds left ("AD_IN_CURRENT").
class AdsFadePanelSmall : public AdsFadePanelBase {
public:
    platform::Ref<platform::Text> text;
    bool update = false;

    template <class V>
    void Fields(V& v) {
        AdsFadePanelBase::Fields(v);
        v("text", text);
    }

    void Show(std::function<void()> onShowed, const AdsFadeRemoteInfo& info, float readDelay) override;
    void OnShowed() override;
    void ShowAds() override;
    void Update() override;

private:
    void WriteLabel();
};
