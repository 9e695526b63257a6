/*
 * Hands control from one animator to another; either of them may be null.
 */
#include "platform/anim/AnimatorSlot.h"

namespace platform {

void AnimatorSlot::Change(Animator* next) {
    if (Animator* old = active_.Get()) old->SetEnabled(false);
    active_ = next;
    if (next) next->SetEnabled(true);
    changed_.Raise(next);
}

}  // namespace platform
