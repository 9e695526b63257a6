#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/ui/Graphic.h"

namespace platform {
class Animator;
}

// The "+amount" label that pops up where money came from; its animation deactivates it at its end.
class FlyingMoneysUIElement : public platform::Component {
public:
    platform::Ref<platform::Text> plusText;
    platform::Ref<platform::Animator> selfAnimator;

    template <class V>
    void Fields(V& v) {
        v("plusText", plusText);
        v("selfAnimator", selfAnimator);
    }

    void Show(int value, const platform::Vector3& spawnPoint);
    bool Active() const;
    void Deactivate();
};
