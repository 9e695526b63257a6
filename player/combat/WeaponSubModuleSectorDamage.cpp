#include "player/combat/WeaponSubModuleSectorDamage.h"

#include "frame/helpers/MathHelper.h"
#include "frame/states/InGameContext.h"
#include "platform/core/ObjectCast.h"
#include "platform/core/Transform.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/IUnitHealth.h"
#include "player/units/AlliesController.h"
#include "player/units/IUnit.h"

void WeaponSubModuleSectorDamage::DoDamage(IUnit* selfUnit) const {
    InGameContext* context = InGameContext::Current();
    if (!isActive || !selfUnit || !context) return;
    const platform::Vector3 sectorPos = selfUnit->GetTransform()->position();
    const platform::Vector3 sectorDir = selfUnit->GetTransform()->forward();
    // Copied: a unit that dies of the hit may leave the list.
    const std::vector<platform::Object*> units = context->AllUnits();
    for (platform::Object* entry : units) {
        auto* unit = platform::ObjectCast<IUnit>(entry);
        if (!unit || unit == selfUnit) continue;
        IUnitHealth* health = unit->Health();
        if (!health || AlliesController::IsAllies(unit, selfUnit)) continue;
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
