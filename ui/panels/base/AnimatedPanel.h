#pragma once
#include "platform/core/Object.h"
#include "ui/panels/base/BasePanel.h"

namespace platform {
class Animator;
}

// A panel that opens and closes by playing the states "Show" and "Hide" of its animator.
class AnimatedPanel : public BasePanel {
public:
    platform::Ref<platform::Animator> selfAnimator;

    template <class V>
    void Fields(V& v) {
        v("selfAnimator", selfAnimator);
    }

    // Switches the object on when it is off, then plays "Show" from its start.
    void Show() override;
    // Plays "Hide" from its start; the panel stays active.
    void Hide() override;
};
