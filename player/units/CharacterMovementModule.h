#pragma once
#include "player/units/PlayerMovementModuleBase.h"

// Walking on the ground, with gravity.
class CharacterMovementModule : public PlayerMovementModuleBase {
public:
    template <class V>
    void Fields(V& v) {
        v("rotationSpeed", rotationSpeed);
        v("gravityValue", gravityValue);
    }

    void UpdateMovement(const platform::Vector3& customInput) override;
    // Turns only for an input longer than 0.01.
    void UpdateRotation(const platform::Vector3& customInput) override;
};
