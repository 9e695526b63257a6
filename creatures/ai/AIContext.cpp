/*
 * Gathers what a unit's actions need into one context and gives them helpers that tolerate missing
 * parts. The components come from the unit's own object, the zone from its parents.
 */
#include "creatures/ai/AIContext.h"

#include "creatures/ai/AINavmeshMovementController.h"
#include "creatures/ai/IMonsterZone.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/combat/IUnitHealth.h"
#include "player/units/UserUnit.h"

AIContext AIContext::CreateNew(IUnit* selfUnit, ::UserUnit* userUnit) {
    AIContext context;
    context.UserUnit = userUnit;
    context.OwnerUnit = selfUnit;
    // With no unit, only the player is set and the other references stay empty.
    if (!selfUnit) return context;
    context.Health = selfUnit->Health();
    platform::GameObject* go = selfUnit->GetGameObject();
    context.MovementController = go->GetComponent<AIMovementController>();
    context.NavmeshMovementController = go->GetComponent<AINavmeshMovementController>();
    // Read when the context is made; AIUnit makes a new one after each enabling, so the spawn
    // point is then taken afresh.
    context.SpawnPoint = selfUnit->GetTransform()->position();
    context.PVEZone = go->GetComponentInParent<IMonsterZone>();
    return context;
}

platform::Vector3 AIContext::OwnerPosition() const {
    IUnit* owner = OwnerUnit.Get();
    return owner ? owner->GetTransform()->position() : platform::Vector3(0);
}

bool AIContext::IsPlayerInZone() const {
    IMonsterZone* zone = PVEZone.Get();
    return zone && zone->IsPlayerInZone();
}

void AIContext::SetDestination(const platform::Vector3& point) const {
    // Only navigation-mesh steering is driven here; without it the call does nothing.
    if (AINavmeshMovementController* steering = NavmeshMovementController.Get()) steering->SetDestinationPoint(point);
}
