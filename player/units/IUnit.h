#pragma once
#include "player/units/IGameObject.h"
#include "player/units/UnitKind.h"

class IUnitHealth;
class PlayerMovement;

// A character of a level, listed in the scene's unit list.
class IUnit : public IGameObject {
public:
    virtual IUnitHealth* Health() = 0;
    virtual ::UnitKind UnitKind() const = 0;
    virtual ::PlayerMovement* PlayerMovement() = 0;
    // Body radius in metres; attack ranges add it.
    virtual float SizeRadius() const = 0;
};
