/*
 * Copies the length of the character controller's velocity, vertical part included, into the
 * animator each frame, and sets the finish value on request. PlayFinish adds one to its argument,
 * so 0 arrives as 1.
 */
#include "bridgerace/characters/BridgeCharacterAnimatorController.h"

#include "platform/anim/Animator.h"
#include "platform/core/Registration.h"
#include "platform/physics/CharacterController.h"

BLOCKYARD_REGISTER(BridgeCharacterAnimatorController);

void BridgeCharacterAnimatorController::Start() {
    characterController = GetComponent<platform::CharacterController>();
}

void BridgeCharacterAnimatorController::LateUpdate() {
    if (animator && characterController)
        animator->SetFloat(ANIM_KEY_MOVE, glm::length(characterController->velocity()));
}

void BridgeCharacterAnimatorController::PlayFinish(int place) {
    if (animator) animator->SetInteger(FINISH_KEY, place + 1);
}
