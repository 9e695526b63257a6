#pragma once
#include "player/units/IGameObject.h"

class IUnit;

// A shot in flight: who fired it and what it takes off the unit it hits.
class IProjectile : public IGameObject {
public:
    virtual IUnit* Owner() const = 0;
    virtual void SetOwner(IUnit* value) = 0;
    virtual int Damage() const = 0;
    virtual void SetDamage(int value) = 0;
};
