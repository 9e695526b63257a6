#pragma once
#include "frame/flags/TokenBool.h"
#include "frame/helpers/FallModule.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "player/units/BoatMovementModule.h"
#include "player/units/CharacterMovementModule.h"
#include "player/units/VerticalCharacterMovementModule.h"
#include "progression/UpgradesHelper.h"
#include "progression/boosts/IMovementAspectTarget.h"

#include <optional>

class CharacterAnimatorModuleBase;
class IAttackingUnit;
namespace platform {
class CharacterController;
}

// Moves one walking character on its capsule toward the direction its driver writes into InputDirection, through
// one active mode (walking, boat, stairs), at base speed × upgrade × multiplier, under token-keyed locks.
class PlayerMovement : public platform::Component, public IMovementAspectTarget {
public:
    float speed = 3;
    CharacterMovementModule characterMovementModule;
    BoatMovementModule boatMovementModule;
    VerticalCharacterMovementModule verticalCharacterMovementModule;
    FallModule fallModule;

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("characterMovementModule", characterMovementModule);
        v("boatMovementModule", boatMovementModule);
        v("verticalCharacterMovementModule", verticalCharacterMovementModule);
        v("fallModule", fallModule);
    }

    TokenBool DisableMovement{false, TokenBool::ResultCalculationType::OR};
    TokenBool DisableRotation{false, TokenBool::ResultCalculationType::OR};
    TokenBool DisableUpdates{false, TokenBool::ResultCalculationType::OR};

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    float CurrentSpeed() const { return currentSpeed; }
    void SetCurrentSpeed(float value) { currentSpeed = value; }
    const platform::Vector3& InputDirection() const { return inputDirection; }
    void SetInputDirection(const platform::Vector3& value) { inputDirection = value; }
    bool HasInput() const;
    platform::Vector3 Velocity() const;
    bool OnBoat() const { return activeMovementModule == &boatMovementModule; }
    bool IsVerticalMovementModule() const { return activeMovementModule == &verticalCharacterMovementModule; }
    platform::CharacterController* GetCharacterController() const { return characterController.Get(); }
    PlayerMovementModuleBase* ActiveMovementModule() const { return activeMovementModule; }
    const platform::Vector3& AdditionalForce() const { return additionalForce; }
    void SetAdditionalForce(const platform::Vector3& value) { additionalForce = value; }
    const std::optional<platform::Vector3>& TeleportPosition() const { return teleportPosition; }
    const UpgradesHelper& Upgrades() const { return upgradesHelper; }

    // CurrentSpeed = (speed + speed × u) × multiplier, u being the followed upgrade's value.
    void SetSpeedMultiplier(float multiplier) override;
    // CurrentSpeed = (speed + speed × (1 - u)) × multiplier.
    void SetReverseSpeedMultiplier(float multiplier);
    // Places the character at once and holds it there until the next physics step.
    void TeleportTo(const platform::Vector3& position);
    // Off: the capsule stops and nothing runs. On: runs again, held where it stands until the next physics step.
    void SetEnable(bool value);

    void ActivateCharacterMovementModule();
    void ActivateBoatMovementModule(IMountableBoat* boat, CharacterAnimatorModuleBase* animationModule);
    void ActivateVerticalCharacterMovementModule(IClimbableStairs* newStair);

private:
    void SwitchTo(PlayerMovementModuleBase* module);
    void Recompute(bool reverse);
    platform::Vector3 RotationInput() const;

    platform::Ref<platform::CharacterController> characterController;
    float lastSpeedMultiplier = 1;
    UpgradesHelper upgradesHelper;
    std::optional<platform::Vector3> teleportPosition;
    PlayerMovementModuleBase* activeMovementModule = nullptr;
    platform::Ref<IAttackingUnit> attackingUnit;
    float currentSpeed = 0;
    platform::Vector3 inputDirection{0};
    platform::Vector3 additionalForce{0};
};
