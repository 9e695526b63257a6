#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

// A mount's animator module (boat, riding animal): its model and state machine, and the anchor that carries the
// rider's model while riding.
class CharacterAnimatorModuleBase : public platform::Component {
public:
    platform::Ref<platform::Animator> mountedAnimator;
    platform::Ref<platform::Transform> anchor;
    int layerOrder = 0;

    template <class V>
    void Fields(V& v) {
        v("mountedAnimator", mountedAnimator);
        v("anchor", anchor);
        v("layerOrder", layerOrder);
    }

    platform::Animator* MountedAnimator() const { return mountedAnimator.Get(); }
    int LayerOrder() const { return layerOrder; }
    // Attaches the rider's model to the anchor and switches the module on.
    virtual void Activate(platform::Transform* characterTransform);
    void Deactivate();
};
