/*
 * Drives the Attack and ResetAttack triggers of the unit's active animator. Bind must come first:
 * until it has found an animator, attack stages and Reset do nothing.
 */
#include "player/combat/WeaponSubModuleAnimation.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "player/combat/IWeaponModule.h"
#include "player/units/IUnitAnimatorController.h"

int WeaponSubModuleAnimation::AnimatorKeyAttack() {
    static const int key = platform::Animator::StringToHash("Attack");
    return key;
}

int WeaponSubModuleAnimation::AnimatorKeyResetAttack() {
    static const int key = platform::Animator::StringToHash("ResetAttack");
    return key;
}

void WeaponSubModuleAnimation::Bind(IWeaponModule* module) {
    weaponModule = module;
    platform::GameObject* owner = module ? module->GetGameObject() : nullptr;
    if (!owner) return;
    if (auto* controller = owner->GetComponent<IUnitAnimatorController>()) {
        animator = controller->ActiveAnimator();
        // The handler captures this, so the submodule must stay at its address while the
        // subscription lives.
        animatorChanged =
            controller->OnChangeActiveAnimator().Subscribe([this](platform::Animator* active) { animator = active; });
        return;
    }
    animator = owner->GetComponentInChildren<platform::Animator>(true);
}

void WeaponSubModuleAnimation::DoAttackStage(AttackStage stage, IUnit*) {
    if (stage == AttackStage::StartAttack && animator) animator->SetTrigger(AnimatorKeyAttack());
}

void WeaponSubModuleAnimation::Reset() {
    if (!animator) return;
    // A pending Attack trigger is cleared first, or the attack could still play after the reset.
    animator->ResetTrigger(AnimatorKeyAttack());
    animator->SetTrigger(AnimatorKeyResetAttack());
}
