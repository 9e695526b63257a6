#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

// The filling panel over a farm: the stored count over "/capacity", fading in and out.
class FarmSizePanel : public platform::Component {
public:
    platform::Ref<platform::Text> inCountText;
    platform::Ref<platform::Text> maxCountText;
    platform::Ref<platform::CanvasGroup> selfCanvas;
    float appearingTime = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("inCountText", inCountText);
        v("maxCountText", maxCountText);
        v("selfCanvas", selfCanvas);
        v("appearingTime", appearingTime);
    }

    // The capacity text is rewritten only when it changed.
    void SetValues(int current, int max);
    // Fades from the present opacity, so a panel half faded takes half the time.
    void Show();
    void Hide();
    void HideImmediatelly();
    void Deactivate();

    int LastMaxValue() const { return lastMaxValue; }

private:
    int lastMaxValue = 0;
};
