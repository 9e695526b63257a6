#pragma once
#include "player/combat/HealthChangeEvent.h"

// The damage, heal and set operations on any health; each returns the change as it happened.
class HealthExtensions {
public:
    static HealthChangeEvent DoDamage(IHealth* target, int damage, platform::GameObject* actor);
    static HealthChangeEvent DoHeal(IHealth* target, int heal, platform::GameObject* actor);
    static HealthChangeEvent SetHealth(IHealth* target, int newValue, platform::GameObject* actor);
};
