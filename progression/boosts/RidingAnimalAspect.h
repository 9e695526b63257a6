#pragma once
#include "platform/core/Resources.h"
#include "progression/boosts/BaseAspect.h"

// Mounted on a riding animal: speed, the mount's animation module and a wider character collider.
class RidingAnimalAspect : public BaseAspect {
public:
    float speedMultiplier = 2;
    float characterRadius = 2;
    float defaultColliderRadius = -1;  // the collider's own radius, read at the first activation
    platform::Template* movementModule = nullptr;
    float AdditiveRange = 0;

    ::AspectType AspectType() const override { return AspectType::RidingAnimal; }
    void Refresh(AspectConfig* config) override;
    void Activate() override;
    void Deactivate() override;
};
