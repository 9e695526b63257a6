#pragma once

class IUnit;

// Damage to every hostile unit whose body reaches into a flat sector in front of the attacker.
class WeaponSubModuleSectorDamage {
public:
    bool isActive = false;
    int baseAttackDamage = 1;
    float baseAttackRange = 2;
    float baseAttackAngle = 95;  // full opening, degrees

    template <class V>
    void Fields(V& v) {
        v("isActive", isActive);
        v("baseAttackDamage", baseAttackDamage);
        v("baseAttackRange", baseAttackRange);
        v("baseAttackAngle", baseAttackAngle);
    }

    // Current values, set by the weapon from the base ones.
    int AttackDamage = 1;
    float AttackRange = 2;
    float AttackAngle = 95;

    void DoDamage(IUnit* selfUnit) const;
    // Current values back to the base ones.
    void Reset();
};
