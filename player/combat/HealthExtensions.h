#pragma once
#include "player/combat/HealthChangeEvent.h"

// The damage and set operations on any health.
class HealthExtensions {
public:
    static HealthChangeEvent DoDamage(IHealth* target, int damage, platform::GameObject* actor);
    static HealthChangeEvent SetHealth(IHealth* target, int newValue, platform::GameObject* actor);
};
