/*
 * Adds shooting to the weapon base: the authored values here feed the targeting getters and the
 * shot, and DoAttackStage is the entry that leads to StartAttack or SpawnProjectile.
 */
#pragma once
#include "player/combat/WeaponModuleBase.h"

namespace platform {
class Template;
}

// A ranged weapon: at the attack's hit it fires a pooled projectile from its spawn point.
class WeaponModuleProjectile : public WeaponModuleBase {
public:
    // Null keeps the weapon from acting at all: DoAttackStage then returns before the animation,
    // the particles and the lock.
    platform::Template* projectilePrefab = nullptr;
    platform::Ref<platform::Transform> spawnPoint;
    int damage = 5;
    float targetingRange = 5;
    float attackDelay = 1;
    float startAttackInAngle = 10;

    template <class V>
    void Fields(V& v) {
        // Visits the base class's fields too; without this call the lock settings and particles
        // would be left out.
        WeaponModuleBase::Fields(v);
        v("projectilePrefab", projectilePrefab);
        v("spawnPoint", spawnPoint);
        v("damage", damage);
        v("targetingRange", targetingRange);
        v("attackDelay", attackDelay);
        v("startAttackInAngle", startAttackInAngle);
    }

    float TargetingRange() const override { return targetingRange; }
    float AttackDelay() const override { return attackDelay; }
    float StartAttackInAngle() const override { return startAttackInAngle; }
    void DoAttackStage(AttackStage stage, IUnit* target) override;
    void StartAttack() { LockMovementForTime(); }

protected:
    void OnCreate() override;

private:
    void SpawnProjectile();
};
