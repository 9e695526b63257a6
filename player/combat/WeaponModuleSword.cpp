/*
 * Carries out a melee attack and keeps its damage and reach up to date. OnCreate subscribes to
 * item and aspect changes, which lead to RecalculateStats; that writes the current values into the
 * two damage submodules, and DealDamage uses them at the DoDamage stage. Drawing the sword, the
 * blow and the unit's death share one countdown for putting it back, held in hideSwordRoutine.
 */
#include "player/combat/WeaponModuleSword.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/render/ParticleSystem.h"
#include "player/combat/IUnitHealth.h"
#include "player/inventory/CharacterEquipmentController.h"
#include "player/inventory/IEquipmentVisualController.h"
#include "player/units/IUnit.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "progression/boosts/RidingAnimalAspect.h"

BLOCKYARD_REGISTER(WeaponModuleSword);

void WeaponModuleSword::OnCreate() {
    WeaponModuleBase::OnCreate();
    sectorDamage.Reset();
    sphereDamage.Reset();
    equipmentVisualController = GetComponent<IEquipmentVisualController>();
    aspectsController = GetComponent<CharacterAspectsController>();
    characterEquipmentController = GetComponent<CharacterEquipmentController>();
    if (characterEquipmentController)
        statsChanged = characterEquipmentController->OnItemStatsChanged.Subscribe([this] { RecalculateStats(); });
    // A dying unit's countdown is stopped, so PutSwordOnSpine is not called for it later.
    if (IUnitHealth* health = SelfUnit() ? SelfUnit()->Health() : nullptr)
        dieSubscription =
            health->OnDie().Subscribe([this](const HealthChangeEvent&) { StopRoutine(hideSwordRoutine); });
    if (aspectsController) {
        auto recalculate = [this](BaseAspect* aspect) {
            if (aspect && aspect->AspectType() == AspectType::RidingAnimal) RecalculateStats();
        };
        aspectAdded = aspectsController->OnAspectAdded.Subscribe(recalculate);
        aspectRemoved = aspectsController->OnAspectRemoved.Subscribe(recalculate);
    }
    RecalculateStats();
}

void WeaponModuleSword::DoAttackStage(AttackStage stage, IUnit* target) {
    WeaponModuleBase::DoAttackStage(stage, target);
    if (stage == AttackStage::DoDamage) DealDamage();
    if (stage == AttackStage::StartAttack) StartAttack(target);
}

void WeaponModuleSword::StartAttack(IUnit* target) {
    // A peaceful animal is struck without drawing, and a countdown already running goes on; an
    // attack with no target does draw.
    if ((!target || target->UnitKind() != UnitKind::PeacefulAnimal) && equipmentVisualController) {
        StopRoutine(hideSwordRoutine);
        equipmentVisualController->PickSwordInArm();
    }
    LockMovementForTime();
}

void WeaponModuleSword::DealDamage() {
    sectorDamage.DoDamage(SelfUnit());
    sphereDamage.DoDamage(SelfUnit());
    // Checked after the hits, so that a component switched off by their effects does not start a
    // routine.
    if (!equipmentVisualController || !isActiveAndEnabled()) return;
    // A new blow restarts the countdown: blows at 0 s and 0.8 s put the sword back at 1.85 s.
    StopRoutine(hideSwordRoutine);
    hideSwordRoutine = StartRoutine(HideSwordLater());
}

platform::Routine WeaponModuleSword::HideSwordLater() {
    co_await platform::Seconds{HIDE_SWORD_DELAY};
    if (equipmentVisualController) equipmentVisualController->PutSwordOnSpine();
}

void WeaponModuleSword::Reset() {
    animationSubModule.Reset();
    // Released by hand, because the next call also ends HoldLock, which would then not reach its
    // own release.
    SetLockMovement(false);
    StopAllRoutines();
}

void WeaponModuleSword::RecalculateStats() {
    // Starts again from the base values, so that repeated calls do not add the boost up.
    additiveTargetingRange = 0;
    sectorDamage.Reset();
    sphereDamage.Reset();
    if (characterEquipmentController)
        for (const auto& [type, value] : characterEquipmentController->EquipmentStats) {
            // A worn Range replaces the base reach; Damage is cut toward zero.
            if (type == ItemCharacteristicsType::Range) {
                sectorDamage.AttackRange = value;
                sphereDamage.AttackRange = value;
            } else if (type == ItemCharacteristicsType::Damage) {
                sectorDamage.AttackDamage = static_cast<int>(value);
                sphereDamage.AttackDamage = static_cast<int>(value);
            }
        }
    auto* riding = aspectsController
                       ? dynamic_cast<RidingAnimalAspect*>(aspectsController->GetAspectOfType(AspectType::RidingAnimal))
                       : nullptr;
    if (!riding) return;
    // Added after the items, whose Range overwrites the reach. A worn Range of 3 and a boost of
    // 1.5 give a reach of 4.5, while a targetingRange of 2 becomes 3.5, as the worn Range does not
    // enter it.
    sectorDamage.AttackRange += riding->AdditiveRange;
    sphereDamage.AttackRange += riding->AdditiveRange;
    additiveTargetingRange += riding->AdditiveRange;
}
