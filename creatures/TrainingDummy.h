#pragma once
#include "platform/core/Event.h"
#include "player/units/UnitBase.h"

// A hostile target that stands where it is put: each hit it takes plays its hit sound and vibration.
class TrainingDummy : public UnitBase {
public:
    void Start() override;

private:
    platform::Subscription healthChanged;
};
