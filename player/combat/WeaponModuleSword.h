#pragma once
#include "player/combat/WeaponModuleBase.h"
#include "player/combat/WeaponSubModuleSectorDamage.h"
#include "player/combat/WeaponSubModuleSphereDamage.h"

class CharacterAspectsController;
class CharacterEquipmentController;
class IEquipmentVisualController;

// The melee sword: hits in a sector and a sphere in front of the unit, draws the sword from the back as an attack
// starts and puts it back 1.05 s after the blow. Worn items set its damage and reach; a riding animal widens it.
class WeaponModuleSword : public WeaponModuleBase {
public:
    static constexpr float HIDE_SWORD_DELAY = 1.05f;

    float targetingRange = 2;
    float baseAttackDelay = 1;
    float startAttackInAngle = 180;
    WeaponSubModuleSectorDamage sectorDamage;
    WeaponSubModuleSphereDamage sphereDamage;

    template <class V>
    void Fields(V& v) {
        WeaponModuleBase::Fields(v);
        v("targetingRange", targetingRange);
        v("baseAttackDelay", baseAttackDelay);
        v("startAttackInAngle", startAttackInAngle);
        v("sectorDamage", sectorDamage);
        v("sphereDamage", sphereDamage);
    }

    float TargetingRange() const override { return targetingRange + additiveTargetingRange; }
    float AttackDelay() const override { return baseAttackDelay; }
    float StartAttackInAngle() const override { return startAttackInAngle; }
    void DoAttackStage(AttackStage stage, IUnit* target) override;
    void Reset() override;
    // Reach and damage from the base values, the worn items and the riding-animal boost.
    void RecalculateStats();

protected:
    void OnCreate() override;

private:
    void StartAttack(IUnit* target);
    void DealDamage();
    platform::Routine HideSwordLater();

    float additiveTargetingRange = 0;
    platform::Ref<IEquipmentVisualController> equipmentVisualController;
    platform::Ref<CharacterAspectsController> aspectsController;
    platform::Ref<CharacterEquipmentController> characterEquipmentController;
    platform::RoutineHandle hideSwordRoutine;
    platform::Subscription dieSubscription, aspectAdded, aspectRemoved, statsChanged;
};
