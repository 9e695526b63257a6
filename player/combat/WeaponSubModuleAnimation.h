#pragma once
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/combat/AttackStage.h"

class IUnit;
class IWeaponModule;
namespace platform {
class Animator;
}

// Sets the attack triggers on the state machine the character plays now, following its swaps.
class WeaponSubModuleAnimation {
public:
    static int AnimatorKeyAttack();
    static int AnimatorKeyResetAttack();

    // The character's animator controller and its active state machine, else the first one on or under the weapon.
    void Bind(IWeaponModule* module);
    void DoAttackStage(AttackStage stage, IUnit* target);
    void Reset();
    platform::Animator* Animator() const { return animator.Get(); }

private:
    IWeaponModule* weaponModule = nullptr;
    platform::Ref<platform::Animator> animator;
    platform::Subscription animatorChanged;
};
