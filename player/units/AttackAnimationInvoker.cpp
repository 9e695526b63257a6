/*
 * Passes a model's attack event, bound by registered method name, to the unit on a parent object;
 * without a unit it does nothing.
 */
#include "player/units/AttackAnimationInvoker.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "player/combat/IAttackingUnit.h"

BLOCKYARD_REGISTER(AttackAnimationInvoker);
BLOCKYARD_REGISTER_METHOD(AttackAnimationInvoker, InvokeAttack);

void AttackAnimationInvoker::Awake() {
    if (!unit) unit = GetComponentInParent<IAttackingUnit>(true);
}

void AttackAnimationInvoker::InvokeAttack() {
    if (unit) unit->InvokeDealDamage();
}
