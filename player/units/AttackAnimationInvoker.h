#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class IAttackingUnit;

// On an animated model: the attack animation's hit event lands here and makes the unit deal its damage.
class AttackAnimationInvoker : public platform::Component {
public:
    platform::Ref<IAttackingUnit> unit;

    void Awake() override;
    void InvokeAttack();
};
