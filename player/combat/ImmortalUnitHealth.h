#pragma once
#include "player/combat/UnitHealth.h"

// A unit's health that never dies: every event applies, and each one from 0 raises coming back.
class ImmortalUnitHealth : public UnitHealth {
public:
    bool IsAlive() const override { return true; }
};
