#pragma once
#include "platform/anim/Animator.h"
#include "platform/core/Event.h"

namespace platform {

// The animator that drives a character now, of several it may switch between (its own, a mount's): switching turns
// the old one off and the new one on, then tells the listeners.
class AnimatorSlot {
public:
    Animator* Active() const { return active_.Get(); }
    void Change(Animator* next);
    Event<Animator*>& changed() { return changed_; }

private:
    Ref<Animator> active_;
    Event<Animator*> changed_;
};

}  // namespace platform
