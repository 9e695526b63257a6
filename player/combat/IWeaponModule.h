#pragma once
#include "player/combat/AttackStage.h"
#include "player/units/IGameObject.h"

class IUnit;

// A weapon of a unit: how far and how often it attacks, and what each stage of an attack does.
class IWeaponModule : public IGameObject {
public:
    virtual float TargetingRange() const = 0;
    // Seconds between two attack starts.
    virtual float AttackDelay() const = 0;
    // Degrees off the unit's facing within which an attack may start.
    virtual float StartAttackInAngle() const = 0;
    virtual void DoAttackStage(AttackStage stage, IUnit* target) = 0;
    // Cancels a running attack.
    virtual void Reset() = 0;
};
