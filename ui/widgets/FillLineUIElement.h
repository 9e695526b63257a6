#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform

// A progress line over a world object: a filled image at value / max.
class FillLineUIElement : public platform::Component {
public:
    platform::Ref<platform::CanvasGroup> selfGroup;
    platform::Ref<platform::Image> selfImage;

    template <class V>
    void Fields(V& v) {
        v("selfGroup", selfGroup);
        v("selfImage", selfImage);
    }

    // A max that is not above 0 is logged and the line stays empty.
    void Initialize(float value, float max);
    void SetValue(float value);
    void Show();
    void Hide();
    void HideImmediatelly();

    float MaxValue() const { return maxValue; }

private:
    float maxValue = 1;
};
