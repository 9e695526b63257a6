#pragma once
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/units/UnitBase.h"

class UnitHealthBar;

// A hostile target that stands where it is put, its health bar shown over it: each hit it takes plays its hit
// sound and vibration, and once broken it stands up again at full health after standUpDelay.
class TrainingDummy : public UnitBase {
public:
    float standUpDelay = 3;

    template <class V>
    void Fields(V& v) {
        UnitBase::Fields(v);
        v("standUpDelay", standUpDelay);
    }

    UnitHealthBar* HealthBar() const { return healthBar.Get(); }

    void Start() override;

private:
    platform::Routine StandUp();

    platform::Ref<UnitHealthBar> healthBar;
    platform::Subscription healthChanged, died;
};
