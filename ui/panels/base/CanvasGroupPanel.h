#pragma once
#include "platform/core/Object.h"
#include "ui/panels/base/BasePanel.h"

namespace platform {
class CanvasGroup;
}

// A panel that opens and closes by fading its canvas group on real time, so it works while the game is paused.
class CanvasGroupPanel : public BasePanel {
public:
    platform::Ref<platform::CanvasGroup> selfCanvas;
    float appearingTime = 0.5f;  // seconds of a full fade

    template <class V>
    void Fields(V& v) {
        v("selfCanvas", selfCanvas);
        v("appearingTime", appearingTime);
    }

    void Awake() override;
    // Activates, then fades up over (1 - opacity) × appearingTime.
    void Show() override;
    // Fades down over opacity × appearingTime, then deactivates.
    void Hide() override;
    // Switches the object off at opacity 0, at once.
    void Deactivate() override;
};
