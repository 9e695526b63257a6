/*
 * Supplies the turning, gravity and capsule steps from which the movement modes are built.
 * Initialize must come first, since turning and speed read the owning PlayerMovement without a
 * null check; a missing capsule merely makes moving do nothing.
 */
#include "player/units/PlayerMovementModuleBase.h"

#include "frame/helpers/QuaternionExtensions.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "player/units/PlayerMovement.h"

#include <algorithm>

using platform::Vector3;

void PlayerMovementModuleBase::Initialize(PlayerMovement* movement, platform::CharacterController* controller) {
    playerMovement = movement;
    characterController = controller;
}

// Speed accumulates over frames: 0.02 s in the air adds -9.81 × 0.02, about -0.196. An upward
// speed survives being grounded.
void PlayerMovementModuleBase::ProceedGravity() {
    isGrounded = characterController && characterController->isGrounded();
    if (!isGrounded)
        gravityVelocity.y += gravityValue * platform::Time::deltaTime();
    else if (gravityVelocity.y < 0)
        gravityVelocity.y = 0;
}

Vector3 PlayerMovementModuleBase::Direction(const Vector3& input) {
    const float m = glm::length(input);
    return m > 1e-5f ? input / m : Vector3(0);
}

// At 90 degrees per second a 0.02 s frame turns at most 1.8 degrees. The shortcut needs a
// parentless transform, because only then are local and world rotation the same.
void PlayerMovementModuleBase::TurnToward(const platform::Quaternion& target) {
    platform::Transform* t = playerMovement->transform();
    const platform::Quaternion turned =
        QuaternionExtensions::RotateTowards(t->rotation(), target, rotationSpeed * platform::Time::deltaTime());
    // Already turned so: the transform is left untouched, so that what follows its changes (physics) has no work.
    if (!t->parent() && glm::normalize(turned) == t->localRotation()) return;
    t->SetRotation(turned);
}

void PlayerMovementModuleBase::MoveCapsule(const Vector3& velocity) {
    if (characterController) characterController->Move(velocity * platform::Time::deltaTime());
}

// Input longer than 1 gains no speed: at speed 3, length 0.5 gives 1.5 and length 5 gives 3.
Vector3 PlayerMovementModuleBase::InputVelocity(const Vector3& input) const {
    if (playerMovement->DisableMovement.Value()) return Vector3(0);
    return Direction(input) * std::min(glm::length(input), 1.0f) * playerMovement->CurrentSpeed();
}

Vector3 PlayerMovementModuleBase::AdditionalForce() const {
    return playerMovement->AdditionalForce();
}
