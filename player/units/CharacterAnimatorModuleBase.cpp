/*
 * Puts the rider's model on the mount's anchor and switches the module's object on or off.
 */
#include "player/units/CharacterAnimatorModuleBase.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(CharacterAnimatorModuleBase);

void CharacterAnimatorModuleBase::Activate(platform::Transform* characterTransform) {
    // Lets the state machine keep its state while the object is switched off.
    if (mountedAnimator) mountedAnimator->keepAnimatorStateOnDisable = true;
    if (characterTransform && anchor) {
        characterTransform->SetParent(anchor.Get(), false);
        characterTransform->SetLocalPosition(platform::Vector3(0));
        characterTransform->SetLocalRotation(platform::IdentityRotation());
    }
    gameObject()->SetActive(true);
}

// The rider stays attached to the anchor; the caller has to move it back.
void CharacterAnimatorModuleBase::Deactivate() {
    gameObject()->SetActive(false);
}
