/*
 * Fires a pooled projectile on the DoDamage stage and locks the unit's movement on StartAttack.
 * With a template set, a stage goes first through the base class for animation and particles, then
 * to the shot or the lock. A shot takes its place and rotation from spawnPoint and its damage and
 * owner from this weapon.
 */
#include "player/combat/WeaponModuleProjectile.h"

#include "frame/pool/ObjectsPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/render/ParticleSystem.h"
#include "player/combat/IProjectile.h"

BLOCKYARD_REGISTER(WeaponModuleProjectile);

void WeaponModuleProjectile::OnCreate() {
    WeaponModuleBase::OnCreate();
    if (!projectilePrefab)
        platform::Log::Error("WeaponModuleProjectile on {} has no projectile template: it fires nothing",
                             gameObject()->Name());
}

void WeaponModuleProjectile::DoAttackStage(AttackStage stage, IUnit* target) {
    if (!projectilePrefab) return;  // logged at creation; the weapon stays still
    WeaponModuleBase::DoAttackStage(stage, target);
    if (stage == AttackStage::DoDamage) SpawnProjectile();
    if (stage == AttackStage::StartAttack) StartAttack();
}

void WeaponModuleProjectile::SpawnProjectile() {
    if (!spawnPoint || !projectilePrefab) return;
    platform::GameObject* shot = ObjectsPool::Pop(projectilePrefab, spawnPoint->position(), spawnPoint->rotation());
    if (!shot) return;
    auto* projectile = shot->GetComponent<IProjectile>();
    if (!projectile) {
        platform::Log::Error("Projectile template {} has no projectile component", projectilePrefab->Name());
        // Handed back to the pool, so that an object with no use as a shot does not stay out in
        // the scene.
        ObjectsPool::Push(shot);
        return;
    }
    // Set on every shot, since a pooled object may carry values from its last use.
    projectile->SetDamage(damage);
    projectile->SetOwner(SelfUnit());
}
