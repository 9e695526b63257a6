#pragma once
#include "platform/core/Math.h"

class PlayerMovement;
namespace platform {
class CharacterController;
}

// How a character turns and moves in one mode; PlayerMovement keeps one active and drives it every frame.
class PlayerMovementModuleBase {
public:
    float rotationSpeed = 90;  // degrees per second
    PlayerMovement* playerMovement = nullptr;
    float gravityValue = -9.81f;
    platform::Vector3 gravityVelocity{0};
    platform::CharacterController* characterController = nullptr;
    bool isGrounded = false;

    virtual ~PlayerMovementModuleBase() = default;

    virtual bool AllowRotateToAttackTarget() const { return true; }
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void UpdateMovement(const platform::Vector3& customInput) = 0;
    virtual void UpdateRotation(const platform::Vector3& customInput) = 0;

    void Initialize(PlayerMovement* movement, platform::CharacterController* controller);
    // Falls while not grounded; a grounded character keeps no downward speed.
    void ProceedGravity();

protected:
    // input / |input| when |input| exceeds 1e-5, else zero.
    static platform::Vector3 Direction(const platform::Vector3& input);
    // Turns the character toward the rotation by at most rotationSpeed × frame time degrees.
    void TurnToward(const platform::Quaternion& target);
    // Moves the capsule by velocity × frame time.
    void MoveCapsule(const platform::Vector3& velocity);
    // d × min(m, 1) × CurrentSpeed, or zero while movement is locked.
    platform::Vector3 InputVelocity(const platform::Vector3& input) const;
    platform::Vector3 AdditionalForce() const;
};
