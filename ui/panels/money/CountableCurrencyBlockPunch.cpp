// Kept apart from CountableCurrencyBlock.cpp: the animator's and the tweens' headers both define
// platform::Keyframe, so one source cannot include both.
#include "platform/anim/Animator.h"
#include "platform/core/Registration.h"
#include "ui/panels/money/CountableCurrencyBlock.h"

BLOCKYARD_REGISTER(CountableCurrencyBlock);
BLOCKYARD_REGISTER_METHOD(CountableCurrencyBlock, Punch);

void CountableCurrencyBlock::Punch() {
    if (punchAnimator) punchAnimator->SetTrigger("Punch");
}
