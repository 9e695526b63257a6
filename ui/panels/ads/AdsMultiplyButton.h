#pragma once
#include "platform/ui/Graphic.h"
#include "ui/panels/ads/AdsProceedButton.h"

namespace platform {
class CanvasGroup;
}

// The multiply-by-advertisement button of the level-end panels: shows the reward factor, "x{0}".
class AdsMultiplyButton : public AdsProceedButton {
public:
    platform::Ref<platform::Text> multiplyText;
    platform::Ref<platform::CanvasGroup> selfGroup;  // the button's own group when it is not on its object

    template <class V>
    void Fields(V& v) {
        AdsProceedButton::Fields(v);
        v("multiplyText", multiplyText);
        v("selfGroup", selfGroup);
    }

    // As the base, then the factor text and the offer reported to analytics.
    void Activate(RewardType type) override;
    // Fades the button's canvas group out over 0.5 s.
    void Hide();
};
