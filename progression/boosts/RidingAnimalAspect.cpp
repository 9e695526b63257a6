/*
 * Applies a mount to the owner in three independent parts, speed, animation module and collider
 * radius, and takes them back on deactivation. Refresh copies the values from the config, and the
 * other two methods work from those copies. A part whose component the owner lacks is skipped.
 */
#include "progression/boosts/RidingAnimalAspect.h"

#include "platform/physics/CharacterController.h"
#include "progression/boosts/IAnimatorAspectTarget.h"
#include "progression/boosts/IMovementAspectTarget.h"
#include "progression/boosts/RidingAnimalAspectConfig.h"

void RidingAnimalAspect::Refresh(AspectConfig* config) {
    BaseAspect::Refresh(config);
    auto* own = CastConfig<RidingAnimalAspectConfig>(config);
    if (!own) return;
    movementModule = own->AnimationMovementModule;
    speedMultiplier = own->SpeedMultiplier();
    characterRadius = own->CharacterRadius;
    AdditiveRange = own->AdditiveRange;
}

void RidingAnimalAspect::Activate() {
    platform::GameObject* owner = Owner.Get();
    if (!owner) return;
    if (auto* movement = owner->GetComponent<IMovementAspectTarget>()) movement->SetSpeedMultiplier(speedMultiplier);
    if (auto* animator = owner->GetComponent<IAnimatorAspectTarget>()) animator->ActivateModule(movementModule);
    if (auto* collider = owner->GetComponent<platform::CharacterController>()) {
        // Read only while still -1, so activating twice does not take the mount's radius for the
        // character's own: with 0.5 stored and 0.8 set, a second call keeps 0.5.
        if (defaultColliderRadius == -1) defaultColliderRadius = collider->radius();
        collider->SetRadius(characterRadius);
    }
}

void RidingAnimalAspect::Deactivate() {
    platform::GameObject* owner = Owner.Get();
    if (!owner) return;
    if (auto* movement = owner->GetComponent<IMovementAspectTarget>()) movement->SetSpeedMultiplier(1);
    // Hands back the module stored now, so a switch to another mount needs Deactivate before
    // Refresh.
    if (auto* animator = owner->GetComponent<IAnimatorAspectTarget>()) animator->DeactivateModule(movementModule);
    auto* collider = owner->GetComponent<platform::CharacterController>();
    // Still -1 if no activation found a collider, and then there is no radius to restore.
    if (collider && defaultColliderRadius > 0) collider->SetRadius(defaultColliderRadius);
}
