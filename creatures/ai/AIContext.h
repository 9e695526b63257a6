#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class AIMovementController;
class AINavmeshMovementController;
class IMonsterZone;
class IUnit;
class IUnitHealth;
class UserUnit;

// What the actions of one AI unit share: the unit, the player, the steering, where the unit started and the target
// found for it.
struct AIContext {
    platform::Ref<::UserUnit> UserUnit;
    platform::Ref<IUnit> OwnerUnit;
    platform::Ref<IUnitHealth> Health;
    platform::Ref<AIMovementController> MovementController;  // may be absent
    platform::Ref<AINavmeshMovementController> NavmeshMovementController;
    platform::Vector3 SpawnPoint{0};
    platform::Ref<IMonsterZone> PVEZone;  // may be absent
    platform::Ref<IUnit> Target;

    static AIContext CreateNew(IUnit* selfUnit, ::UserUnit* userUnit);

    platform::Vector3 OwnerPosition() const;
    bool IsPlayerInZone() const;
    // Sends the unit toward the point along the navigation mesh.
    void SetDestination(const platform::Vector3& point) const;
};
