/*
 * Passes attack stages to the animation and particles and runs a timed lock on the unit's movement
 * and rotation. OnCreate must run first, since it finds the movement component and binds the
 * animation to its weapon.
 */
#include "player/combat/WeaponModuleBase.h"

#include "platform/core/GameObject.h"
#include "player/units/IUnit.h"
#include "player/units/PlayerMovement.h"

#include <limits>

void WeaponModuleBase::OnCreate() {
    playerMovement = GetComponent<PlayerMovement>();
    selfUnit = GetComponent<IUnit>();
    animationSubModule.Bind(this);
}

void WeaponModuleBase::DoAttackStage(AttackStage stage, IUnit* target) {
    animationSubModule.DoAttackStage(stage, target);
    particlesModule.DoAttackStage(stage);
}

void WeaponModuleBase::Reset() {
    animationSubModule.Reset();
}

void WeaponModuleBase::SetLockMovement(bool value) {
    if (!playerMovement) return;
    if (disableMovement) playerMovement->DisableMovement.SetValue(value, this);
    if (disableRotation) playerMovement->DisableRotation.SetValue(value, this);
}

void WeaponModuleBase::LockMovementForTime() {
    if (disableMovementTime <= std::numeric_limits<float>::epsilon()) return;
    // Ends the earlier hold, whose release would otherwise cut the new one short: with 0.5 s,
    // starts at 0 and 0.3 unlock at 0.8, not 0.5.
    StopRoutine(lockRoutine);
    lockRoutine = StartRoutine(HoldLock());
}

platform::Routine WeaponModuleBase::HoldLock() {
    SetLockMovement(true);
    co_await platform::Seconds{disableMovementTime};
    SetLockMovement(false);
}
