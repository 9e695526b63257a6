/*
 * Hits the listed units that stand within the attacker's sector and are not his allies. It uses
 * the current Attack values, which Reset takes from the base ones, so Reset must run before the
 * first blow for authored values to count.
 */
#include "player/combat/WeaponSubModuleSectorDamage.h"

#include "frame/helpers/MathHelper.h"
#include "platform/core/Transform.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/IUnitHealth.h"
#include "player/units/AlliesController.h"
#include "player/units/IUnit.h"
#include "player/units/UnitsList.h"

void WeaponSubModuleSectorDamage::DoDamage(IUnit* selfUnit) const {
    const std::vector<ListedUnit>* list = UnitsList::Units();
    if (!isActive || !selfUnit || !list) return;
    // Read once, so that the whole blow is tested against one sector even if a hit moves the
    // attacker.
    const platform::Vector3 sectorPos = selfUnit->GetTransform()->position();
    const platform::Vector3 sectorDir = selfUnit->GetTransform()->forward();
    // Copied: a unit that dies of the hit may leave the list.
    const std::vector<ListedUnit> units = *list;
    for (const ListedUnit& listed : units) {
        IUnit* unit = listed.unit;
        if (unit == selfUnit) continue;
        IUnitHealth* health = unit->Health();
        if (!health || AlliesController::IsAllies(unit, selfUnit)) continue;
        // The body's radius counts: with a range of 2, a unit straight ahead at 2.4 with a radius
        // of 0.5 is hit, as its near edge is at 1.9.
        if (MathHelper::IntersectSectorAndCircle(sectorPos, sectorDir, AttackRange, AttackAngle,
                                                 unit->GetTransform()->position(), unit->SizeRadius()))
            HealthExtensions::DoDamage(health, AttackDamage, selfUnit->GetGameObject());
    }
}

void WeaponSubModuleSectorDamage::Reset() {
    AttackDamage = baseAttackDamage;
    AttackRange = baseAttackRange;
    AttackAngle = baseAttackAngle;
}
