#pragma once
#include "platform/core/Object.h"
#include "ui/panels/base/CanvasGroupPanel.h"

#include <functional>

namespace platform {
class CanvasGroup;
}

// The tutorial's arrow block: its continue button appears only after a delay on its first opening.
class TutorialArrowBlock : public CanvasGroupPanel {
public:
    std::function<void()> OnStartHide;
    platform::Ref<platform::CanvasGroup> noThanksGroup;
    float delayToShowNoThanks = 1.5f;
    bool isActive = true;

    template <class V>
    void Fields(V& v) {
        CanvasGroupPanel::Fields(v);
        v("noThanksGroup", noThanksGroup);
        v("delayToShowNoThanks", delayToShowNoThanks);
    }

    void Awake() override;
    void Update() override;
    void Show() override;
    void Hide() override;
    // The continue button: ignored until the delay is over, and once the block is closing.
    void OnPressContinue();
};
