/*
 * Narrows trigger contacts to objects that carry a UserUnit and raises OnUnitEnter with that unit;
 * any other collider ends here without an event.
 */
#include "world/traversal/ElevatorTriggerZone.h"

#include "frame/helpers/ActionExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/physics/Collider.h"
#include "player/units/UserUnit.h"

BLOCKYARD_REGISTER(ElevatorTriggerZone);

void ElevatorTriggerZone::OnTriggerEnter(platform::Collider* other) {
    if (!other) return;
    if (auto* unit = other->gameObject()->GetComponent<UserUnit>()) ActionExtensions::SafeInvoke(OnUnitEnter, unit);
}
