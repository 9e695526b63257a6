/*
 * Damages the health components whose colliders overlap a sphere near the attacker, using the
 * current values that Reset copies from the base ones.
 */
#include "player/combat/WeaponSubModuleSphereDamage.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/IUnitHealth.h"
#include "player/units/IUnit.h"

void WeaponSubModuleSphereDamage::DoDamage(IUnit* selfUnit) const {
    if (!isActive || !selfUnit) return;
    platform::Transform* self = selfUnit->GetTransform();
    // The offset turns with the attacker: (0, 1, 2) on a unit facing along +x puts the centre 1 up
    // and 2 along x.
    const platform::Vector3 centre = self->position() + platform::LookRotation(self->forward()) * offset;
    IHealth* own = selfUnit->Health();
    for (platform::Collider* collider :
         platform::Physics::OverlapSphere(centre, AttackRange, layerMask, platform::QueryTriggerInteraction::Ignore)) {
        if (!collider) continue;
        // Looks on the collider's own object, so a collider on a child without a health of its own
        // is passed over.
        auto* health = collider->gameObject()->GetComponent<IHealth>();
        if (health && health != own) HealthExtensions::DoDamage(health, AttackDamage, selfUnit->GetGameObject());
    }
}

void WeaponSubModuleSphereDamage::Reset() {
    AttackDamage = baseAttackDamage;
    AttackRange = baseRange;
}
