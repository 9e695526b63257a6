#pragma once
#include "player/combat/IHealth.h"

// A unit's health: hit points with its death and its coming back to life.
class IUnitHealth : public IHealth {
public:
    virtual platform::Event<const HealthChangeEvent&>& OnDie() = 0;
    virtual platform::Event<const HealthChangeEvent&>& OnAlive() = 0;
};
