/*
 * Plays the opening and closing animations from their start; without an animator, Show merely
 * switches the object on and Hide does nothing.
 */
#include "ui/panels/base/AnimatedPanel.h"

#include "platform/anim/Animator.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(AnimatedPanel);

void AnimatedPanel::Show() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (selfAnimator) selfAnimator->Play("Show", -1, 0);
}

void AnimatedPanel::Hide() {
    if (selfAnimator) selfAnimator->Play("Hide", -1, 0);
}
