/*
 * Drives a character by handing each frame's input to one active movement module, which turns and
 * moves the capsule. Awake binds the modules to the character and activates the walking one, so
 * the later calls can rely on an active module. The speed is worked out again when the multiplier
 * or the followed upgrade changes. A pending teleport is shared by Update, which pins the
 * character to it and skips movement, and FixedUpdate, which applies it one last time and drops
 * it.
 */
#include "player/units/PlayerMovement.h"

#include "frame/helpers/HelpBoxAttribute.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "player/combat/IAttackingUnit.h"
#include "player/units/CharacterAnimatorBoatModule.h"
#include "player/units/IUnit.h"
#include "player/units/UserUnit.h"

BLOCKYARD_REGISTER(PlayerMovement);
BLOCKYARD_HELP_BOX(PlayerMovement, fallModule,
                   "With use on, a character fallen 20 below its start comes back onto the navigation mesh", Info);

using platform::Vector3;

// The controller is fetched before the loop because the modules receive its plain pointer there,
// and they need their owner before one is activated. The player follows the Speed upgrade and a
// farmer FarmerMiningRate in reversed form; other units follow none.
void PlayerMovement::Awake() {
    attackingUnit = GetComponent<IAttackingUnit>();
    Recompute(false);
    characterController = GetComponent<platform::CharacterController>();
    if (GetComponent<UserUnit>()) {
        upgradesHelper.Initialize(
            UpgradeType::Speed, [this] { Recompute(false); }, this);
    } else if (IUnit* unit = GetComponent<IUnit>(); unit && unit->UnitKind() == ::UnitKind::Farmer) {
        upgradesHelper.Initialize(
            UpgradeType::FarmerMiningRate, [this] { Recompute(true); }, this);
    }
    for (PlayerMovementModuleBase* module : {static_cast<PlayerMovementModuleBase*>(&characterMovementModule),
                                             static_cast<PlayerMovementModuleBase*>(&boatMovementModule),
                                             static_cast<PlayerMovementModuleBase*>(&verticalCharacterMovementModule)})
        module->Initialize(this, characterController.Get());
    ActivateCharacterMovementModule();
}

void PlayerMovement::Start() {
    fallModule.Initialize(transform());
}

void PlayerMovement::OnDestroy() {
    upgradesHelper.InvokeDestroy();
}

// Uses the remembered multiplier, so an upgrade change keeps a boost in force. With speed 3,
// upgrade value 0.2 and multiplier 1.5 the result is 1.5 × (3 + 0.6) = 5.4, or 1.5 × (3 + 2.4) =
// 8.1 when reversed.
void PlayerMovement::Recompute(bool reverse) {
    const float u = reverse ? 1 - upgradesHelper.UpgradedValue : upgradesHelper.UpgradedValue;
    currentSpeed = lastSpeedMultiplier * (speed + speed * u);
}

void PlayerMovement::SetSpeedMultiplier(float multiplier) {
    lastSpeedMultiplier = multiplier;
    currentSpeed = (speed + speed * upgradesHelper.UpgradedValue) * multiplier;
}

void PlayerMovement::SetReverseSpeedMultiplier(float multiplier) {
    lastSpeedMultiplier = multiplier;
    currentSpeed = (speed + speed * (1 - upgradesHelper.UpgradedValue)) * multiplier;
}

// Compares the squared length, so 1e-10 stands for a length of 1e-5, the same threshold as the
// modules' Direction.
bool PlayerMovement::HasInput() const {
    return glm::dot(inputDirection, inputDirection) >= 1e-10f;
}

Vector3 PlayerMovement::Velocity() const {
    return characterController ? characterController->velocity() : Vector3(0);
}

void PlayerMovement::TeleportTo(const Vector3& position) {
    teleportPosition = position;
    transform()->SetPosition(position);
}

void PlayerMovement::SetEnable(bool value) {
    if (!value) {
        if (characterController) characterController->Move(Vector3(0));
        SetEnabled(false);
        return;
    }
    SetEnabled(true);
    TeleportTo(transform()->position());
}

Vector3 PlayerMovement::RotationInput() const {
    if (!activeMovementModule->AllowRotateToAttackTarget() || !attackingUnit) return inputDirection;
    IUnit* target = attackingUnit->CurrentTarget();
    platform::Transform* targetTransform = target ? target->GetTransform() : nullptr;
    if (!targetTransform) return inputDirection;
    const Vector3 own = transform()->position();
    const Vector3 other = targetTransform->position();
    // Height is dropped so that the character turns without tilting: from (1, 0, 1) to a target at
    // (4, 2, 5) the offset is (3, 0, 4) and the result (0.6, 0, 0.8).
    const Vector3 toward(other.x - own.x, 0, other.z - own.z);
    const float length = glm::length(toward);
    return length > 1e-5f ? toward / length : Vector3(0);
}

void PlayerMovement::Update() {
    if (DisableUpdates.Value()) return;
    if (teleportPosition) {
        transform()->SetPosition(*teleportPosition);
        return;
    }
    if (fallModule.TrySave(platform::Time::deltaTime())) {
        TeleportTo(transform()->position());
        return;
    }
    if (!DisableRotation.Value()) activeMovementModule->UpdateRotation(RotationInput());
    activeMovementModule->UpdateMovement(inputDirection);
}

void PlayerMovement::FixedUpdate() {
    // While updates are locked the teleport stays pending and is finished by the first physics
    // step after the lock ends.
    if (DisableUpdates.Value() || !teleportPosition) return;
    transform()->SetPosition(*teleportPosition);
    teleportPosition.reset();
}

void PlayerMovement::SwitchTo(PlayerMovementModuleBase* module) {
    if (activeMovementModule) activeMovementModule->Deactivate();
    activeMovementModule = module;
    activeMovementModule->Activate();
}

void PlayerMovement::ActivateCharacterMovementModule() {
    SwitchTo(&characterMovementModule);
}

void PlayerMovement::ActivateBoatMovementModule(IMountableBoat* boat, CharacterAnimatorModuleBase* animationModule) {
    if (activeMovementModule) activeMovementModule->Deactivate();
    auto* heel = dynamic_cast<CharacterAnimatorBoatModule*>(animationModule);
    if (!heel && boat) heel = boat->AnimationMovementModule();
    boatMovementModule.SetBoat(boat, heel, inputDirection);
    activeMovementModule = &boatMovementModule;
    activeMovementModule->Activate();
}

void PlayerMovement::ActivateVerticalCharacterMovementModule(IClimbableStairs* newStair) {
    // Deactivate clears this module's stairs, so on a change straight from one stair to another it
    // must run before SetStairs, or the new stairs would be lost.
    if (activeMovementModule) activeMovementModule->Deactivate();
    verticalCharacterMovementModule.SetStairs(newStair);
    activeMovementModule = &verticalCharacterMovementModule;
    activeMovementModule->Activate();
}
