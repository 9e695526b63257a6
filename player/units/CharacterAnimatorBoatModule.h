#pragma once
#include "player/units/CharacterAnimatorModuleBase.h"

// The boat's module: leans the boat toward the heel angle that sailing asks for.
class CharacterAnimatorBoatModule : public CharacterAnimatorModuleBase {
public:
    float currentAngle = 0;      // degrees
    float destinationAngle = 0;  // degrees
    float raiseSpeed = 45;       // degrees per second away from upright
    float slowDownSpeed = 20;    // degrees per second back
    platform::Ref<platform::Animator> heelAnimator;

    template <class V>
    void Fields(V& v) {
        CharacterAnimatorModuleBase::Fields(v);
        v("raiseSpeed", raiseSpeed);
        v("slowDownSpeed", slowDownSpeed);
        v("heelAnimator", heelAnimator);
    }

    void SetHeel(float angle) { destinationAngle = angle; }
    // Moves the angle one step and writes "Heel" = (angle / 180 + 1) × 0.5.
    void Update() override;
};
