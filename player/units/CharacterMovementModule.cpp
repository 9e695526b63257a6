/*
 * Moves the capsule by input, gravity and outside forces in one step, and turns it toward the
 * input.
 */
#include "player/units/CharacterMovementModule.h"

#include "platform/core/Transform.h"

void CharacterMovementModule::UpdateMovement(const platform::Vector3& customInput) {
    ProceedGravity();
    MoveCapsule(InputVelocity(customInput) + gravityVelocity + AdditionalForce());
}

void CharacterMovementModule::UpdateRotation(const platform::Vector3& customInput) {
    // A near-zero input has no usable direction to look along.
    if (glm::length(customInput) > 0.01f) TurnToward(platform::LookRotation(customInput, platform::Vectors::up));
}
