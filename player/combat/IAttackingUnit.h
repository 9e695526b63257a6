#pragma once

class IUnit;

// The automatic attacker of a unit, as movement and the attack animation see it.
class IAttackingUnit {
public:
    virtual ~IAttackingUnit() = default;
    // The unit being attacked now, or null.
    virtual IUnit* CurrentTarget() const = 0;
    // The attack animation's hit moment.
    virtual void InvokeDealDamage() = 0;
};
