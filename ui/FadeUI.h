#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <functional>

namespace platform {
class CanvasGroup;
}

// The full-screen fade overlay, made once from the template "FadeUI" and kept across scene loads.
class FadeUI : public platform::Component {
public:
    static constexpr const char* RESOURCES_LOAD_PATH = "FadeUI";

    platform::Ref<platform::CanvasGroup> canvasGroup;

    template <class V>
    void Fields(V& v) {
        v("canvasGroup", canvasGroup);
    }

    // Makes the overlay from its template (a bare overlay when the template is missing), inactive.
    static FadeUI* Generate();
    // Fades in over appearingTime (real seconds), waits waitDelay, then calls onShowed.
    void Show(std::function<void()> onShowed, float waitDelay, float appearingTime, bool blocksRaycasts);
    // Waits waitDelay, fades out, calls onHided and deactivates; when inactive, calls onHided at once.
    void Hide(std::function<void()> onHided, float waitDelay, float appearingTime);

private:
    platform::Routine Fade(float from, float to, float time, float waitBefore, float waitAfter,
                           std::function<void()> done, bool deactivate);
    void SetAlpha(float alpha);
    platform::RoutineHandle fade_;
};
