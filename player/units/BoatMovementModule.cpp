/*
 * Each movement update turns the input into a heel angle and a thrust factor, then moves the
 * capsule along the boat's facing. The angle between input and facing sets both: a sharper turn
 * heels more and lowers the thrust. SetBoat must supply the boat and its animation module first,
 * since without them nothing heels or unmounts.
 */
#include "player/units/BoatMovementModule.h"

#include "frame/helpers/MathHelper.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "player/units/CharacterAnimatorBoatModule.h"
#include "player/units/IMountableBoat.h"
#include "player/units/PlayerMovement.h"

#include <algorithm>
#include <limits>

using platform::Vector3;

void BoatMovementModule::SetBoat(IMountableBoat* boat, CharacterAnimatorBoatModule* animationModule,
                                 const Vector3& direction) {
    boatController = boat;
    lastDirection = direction;
    boatAnimationModule = animationModule;
}

void BoatMovementModule::SetHeel(float angle) {
    if (boatAnimationModule) boatAnimationModule->SetHeel(angle);
}

void BoatMovementModule::UpdateMovement(const Vector3& input) {
    const float dt = platform::Time::deltaTime();
    const float m = glm::length(input);
    const Vector3 d = Direction(input);
    const float dd = glm::dot(d, d);
    // Keeps the last real direction after release, so the thrust below fades with currentMagnitude
    // instead of dropping to zero at once.
    if (dd > std::numeric_limits<float>::min()) lastDirection = d;
    // The limit is on the squared length, so input counts from a length of 0.1. A held pointer
    // also counts, and TryUnmount is called once, on the update where both end.
    if (dd > 0.01f || platform::Input::IsPrimaryPointerHeld()) {
        isMoving = true;
    } else if (isMoving) {
        isMoving = false;
        if (boatController) boatController->TryUnmount(playerMovement->transform()->position());
    }
    ProceedGravity();

    Vector3 f = playerMovement->transform()->forward();
    f.y = 0;
    if (std::min(m, 1.0f) * speed <= 0) {
        SetHeel(0);
        currentMagnitude = std::max(0.0f, currentMagnitude - magnitudeSpeed * dt);
    } else {
        // With the default angles 5 and 80, an input 42.5 degrees off the facing gives t = 0.5 and
        // a target of 1 + 0.5 × (0.2 - 1) = 0.6. Equal angles never reach the division.
        const float a = MathHelper::Angle(input, f);
        float t;
        if (a > angles.y)
            t = 1;
        else if (a <= angles.x)
            t = 0;
        else
            t = (a - angles.x) / (angles.y - angles.x);
        // Facing +z, an input toward +x gives a positive side and so a positive heel.
        const float side = f.z * input.x - f.x * input.z >= 0 ? 1.0f : -1.0f;
        SetHeel(a * side);
        const float target = speedCoefficient.y + std::clamp(t, 0.0f, 1.0f) * (speedCoefficient.x - speedCoefficient.y);
        const float step = magnitudeSpeed * dt;
        currentMagnitude += std::clamp(target - currentMagnitude, -step, step);
    }
    const Vector3 thrust = f * std::min(glm::length(lastDirection), 1.0f) * speed * currentMagnitude;
    MoveCapsule(thrust + gravityVelocity + AdditionalForce());
}

void BoatMovementModule::UpdateRotation(const Vector3& input) {
    if (glm::length(input) > std::numeric_limits<float>::min())
        TurnToward(platform::LookRotation(input, platform::Vectors::up));
}
