/*
 * Copies the authored float list into the object's animator on enable; an object without an
 * animator is left alone.
 */
#include "frame/helpers/AnimatorParametrSetter.h"

#include "platform/anim/Animator.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(AnimatorParametrSetter);

void AnimatorParametrSetter::OnEnable() {
    auto* animator = GetComponent<platform::Animator>();
    if (!animator) return;
    for (const FloatParam& param : floatParams)
        animator->SetFloat(param.ParamName, param.Value);
}
