#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class InGameControllerBase;
class Joystick;
class PlayerMovement;

// Turns the on-screen joystick's direction into the player's InputDirection every frame while the level is
// played: screen up is world +z (world up on stairs), screen right world +x; any tilt past 0.01 is full speed.
class PlayerMovementInputController : public platform::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    platform::Vector3 GetJoystickVector(const Joystick* joystick) const;
    // Off also zeroes the character's input at once.
    void SetEnable(bool value);

private:
    platform::Ref<Joystick> joystick;
    platform::Ref<PlayerMovement> playerMovement;
    platform::Ref<InGameControllerBase> inGameController;
};
