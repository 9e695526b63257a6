/*
 * Moves the current heel toward the requested one each frame and writes it to the animator.
 */
#include "player/units/CharacterAnimatorBoatModule.h"

#include "platform/anim/Animator.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"

BLOCKYARD_REGISTER(CharacterAnimatorBoatModule);

namespace {
const int HEEL = platform::Animator::StringToHash("Heel");
}

void CharacterAnimatorBoatModule::Update() {
    const float dt = platform::Time::deltaTime();
    // The sign of the target tells which way is outward: from 0 to -30 runs at raiseSpeed, from 60
    // to 30 at slowDownSpeed.
    if (destinationAngle < 0)
        currentAngle += destinationAngle < currentAngle ? -raiseSpeed * dt : slowDownSpeed * dt;
    else
        currentAngle += destinationAngle > currentAngle ? raiseSpeed * dt : -slowDownSpeed * dt;
    if (heelAnimator) heelAnimator->SetFloat(HEEL, (currentAngle / 180 + 1) * 0.5f);
}
