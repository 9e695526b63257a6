/*
 * Runs a unit's automatic attack across frames: Update picks a target and then tries to start an
 * attack, which stamps the time and gives the weapon its StartAttack stage. InvokeDealDamage later
 * carries the same attack to DoDamage. lastAttackStage joins the two halves: while it is
 * StartAttack no new target is chosen, so a nearer enemy cannot draw the hit away from the unit
 * the swing began on.
 */
#include "player/combat/AttackingUnit.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "player/combat/IUnitHealth.h"
#include "player/combat/IWeaponModule.h"
#include "player/units/AlliesController.h"
#include "player/units/IUnit.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UnitsList.h"

#include <algorithm>
#include <cmath>

BLOCKYARD_REGISTER(AttackingUnit);

using platform::Vector3;

namespace {

// Degrees between two vectors; 0 when either is too short to have a direction.
float AngleToTarget(const Vector3& a, const Vector3& b) {
    // The root of the product of both squared lengths is the product of the lengths, found with
    // one root.
    const double lengths = std::sqrt(static_cast<double>(glm::dot(a, a)) * glm::dot(b, b));
    if (lengths < 1e-15) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN. For
    // (0,0,1) and (1,0,1) the cosine is 0.707, which gives 45 degrees.
    const double cosine = std::clamp(glm::dot(a, b) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

}  // namespace

void AttackingUnit::Awake() {
    currentWeaponModule = GetComponent<IWeaponModule>();
    movementController = GetComponent<PlayerMovement>();
    selfUnit = GetComponent<IUnit>();
    if (!currentWeaponModule)
        platform::Log::Error("AttackingUnit on {} has no weapon module: it never attacks", gameObject()->Name());
    if (IUnitHealth* health = selfUnit ? selfUnit->Health() : nullptr)
        dieSubscription = health->OnDie().Subscribe([this](const HealthChangeEvent&) {
            // A swing cut short by death must not leave the stage at StartAttack, or UpdateTarget
            // would keep refusing to choose after the unit comes back.
            if (currentWeaponModule) currentWeaponModule->Reset();
            lastAttackStage = AttackStage::NoN;
        });
}

bool AttackingUnit::SelfAlive() {
    IUnitHealth* health = selfUnit ? selfUnit->Health() : nullptr;
    // A unit without health counts as alive and may attack.
    return !health || health->IsAlive();
}

void AttackingUnit::InvokeDealDamage() {
    // Drops the hit of an animation that is still playing after the unit died.
    if (!SelfAlive()) return;
    // Leaving StartAttack lets UpdateTarget choose again. The target handed on may be null.
    lastAttackStage = AttackStage::DoDamage;
    if (currentWeaponModule) currentWeaponModule->DoAttackStage(AttackStage::DoDamage, currentTarget.Get());
}

void AttackingUnit::Update() {
    if (autoAttackType == AutoAttackType::Disabled) return;
    if (autoAttackType == AutoAttackType::WhenStay && movementController) {
        const Vector3 velocity = movementController->Velocity();
        // The limit is squared, so a speed above 0.1 holds back the attack. The current target is
        // kept here, unlike in the death case below.
        if (glm::dot(velocity, velocity) > 0.01f) return;
    }
    if (!SelfAlive()) {
        currentTarget = nullptr;
        return;
    }
    UpdateTarget();
    TryStartAttack();
}

void AttackingUnit::UpdateTarget() {
    if (lastAttackStage == AttackStage::StartAttack) return;
    const std::vector<ListedUnit>* units = UnitsList::Units();
    if (!currentWeaponModule || !units) {
        currentTarget = nullptr;
        return;
    }
    const float reach = currentWeaponModule->TargetingRange();
    const Vector3 own = transform()->position();
    IUnit* self = selfUnit.Get();
    IUnit* best = nullptr;
    float bestDistance = 0;
    for (const ListedUnit& listed : *units) {
        IUnit* unit = listed.unit;
        if (unit == self) continue;
        // Squared distance with a margin rules out the far units before the exact test below.
        const Vector3 at = listed.transform->position();
        const Vector3 offset = at - own;
        // The target's radius extends the reach. With reach 2 and radius 0.5 the limit is 2.5 and
        // loose is 2.5035, so a squared distance above about 6.27 is skipped without a root.
        const float limit = reach + unit->SizeRadius();
        const float loose = limit * 1.001f + 1e-3f;
        // Squaring would lose the sign of a negative limit, so that case goes on to the exact
        // test, which rejects it.
        if (limit >= 0 && glm::dot(offset, offset) > loose * loose) continue;
        const float d = glm::distance(own, at);
        if (d > limit) continue;
        IUnitHealth* health = unit->Health();
        // Units without health never become targets. Health and alliance are asked after the
        // distance tests, so just for units in reach.
        if (!health || !health->IsAlive() || AlliesController::IsAllies(unit, self)) continue;
        // The strict comparison keeps the earlier listed unit when two are equally far.
        if (!best || d < bestDistance) best = unit, bestDistance = d;
    }
    currentTarget = best;
}

void AttackingUnit::TryStartAttack() {
    IUnit* target = currentTarget.Get();
    if (!target || !currentWeaponModule) return;
    const float now = platform::Time::time();
    // lastAttackTime starts at the lowest float, so the first attack need not wait.
    if (now < lastAttackTime + currentWeaponModule->AttackDelay()) return;
    IUnitHealth* health = target->Health();
    // A target held since the swing began may have died in the meantime.
    if (health && !health->IsAlive()) {
        currentTarget = nullptr;
        return;
    }
    const Vector3 toTarget = target->GetTransform()->position() - transform()->position();
    // Returning before the time is stamped costs no delay: the attack starts on the first frame
    // the target is within the angle.
    if (AngleToTarget(transform()->forward(), toTarget) > currentWeaponModule->StartAttackInAngle()) return;
    // Stage and time are set before the weapon and the listeners run, so a hit dealt from inside
    // those calls is not overwritten with StartAttack.
    lastAttackStage = AttackStage::StartAttack;
    lastAttackTime = now;
    currentWeaponModule->DoAttackStage(AttackStage::StartAttack, target);
    OnStartAttack.Raise(this);
}
