#pragma once
#include "platform/core/Math.h"
#include "platform/physics/Physics.h"

class IUnit;

// Damage to every health found by a sphere placed in the attacker's facing frame (x right, y up, z forward);
// breakable objects too, once per collider.
class WeaponSubModuleSphereDamage {
public:
    bool isActive = false;
    int layerMask = platform::Physics::AllLayers;
    int baseAttackDamage = 1;
    float baseRange = 2;
    platform::Vector3 offset{0};

    template <class V>
    void Fields(V& v) {
        v("isActive", isActive);
        v("layerMask", layerMask);
        v("baseAttackDamage", baseAttackDamage);
        v("baseRange", baseRange);
        v("offset", offset);
    }

    int AttackDamage = 1;
    float AttackRange = 2;

    void DoDamage(IUnit* selfUnit) const;
    void Reset();
};
