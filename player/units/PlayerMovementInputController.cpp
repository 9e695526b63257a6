/*
 * Polls the joystick each frame and writes a direction into PlayerMovement, which consumes it in
 * its own Update. Outside the InGame state a zero vector is written, so earlier input does not
 * linger.
 */
#include "player/units/PlayerMovementInputController.h"

#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "player/units/PlayerMovement.h"
#include "ui/widgets/VisibleFloatingJoystick.h"

BLOCKYARD_REGISTER(PlayerMovementInputController);

using platform::Vector3;

void PlayerMovementInputController::Awake() {
    playerMovement = GetComponent<PlayerMovement>();
    inGameController = InGameContext::Find<InGameControllerBase>();
}

void PlayerMovementInputController::Start() {
    joystick = InGameContext::Find<Joystick>();
}

Vector3 PlayerMovementInputController::GetJoystickVector(const Joystick* stick) const {
    if (!stick) return Vector3(0);
    const platform::Vector2 d = stick->Direction();
    if (playerMovement && playerMovement->IsVerticalMovementModule()) return Vector3(0, d.y, 0);
    return Vector3(d.x, 0, d.y);
}

void PlayerMovementInputController::Update() {
    if (!playerMovement) return;
    Vector3 v(0);
    if (inGameController && inGameController->GameState() == GameState::InGame) {
        v = GetJoystickVector(joystick.Get());
        const float length = glm::length(v);
        // Stick (0.3, 0.4) becomes (0.3, 0, 0.4) of length 0.5, then (0.6, 0, 0.8). A shorter
        // vector passes unscaled, which also avoids dividing by zero.
        if (length > 0.01f) v /= length;
    }
    playerMovement->SetInputDirection(v);
}

void PlayerMovementInputController::SetEnable(bool value) {
    SetEnabled(value);
    // Update stops running once disabled, so the last direction would otherwise stay in force.
    if (!value && playerMovement) playerMovement->SetInputDirection(Vector3(0));
}
