#pragma once
#include "platform/core/Object.h"
#include "player/units/CharacterAnimatorBoatModule.h"
#include "player/units/IMountableBoat.h"
#include "player/units/PlayerMovementModuleBase.h"

// Sailing a mounted boat: it always advances along the character's facing, with a thrust that builds up, drops
// in sharp turns and fades when the controls are let go; the heel goes to the boat's animation.
class BoatMovementModule : public PlayerMovementModuleBase {
public:
    float speed = 3;
    bool isMoving = false;
    platform::Ref<IMountableBoat> boatController;
    platform::Vector2 angles{5, 80};
    platform::Vector2 speedCoefficient{0.2f, 1};
    float currentMagnitude = 0;
    float magnitudeSpeed = 2;
    platform::Vector3 lastDirection{0};
    platform::Ref<CharacterAnimatorBoatModule> boatAnimationModule;

    template <class V>
    void Fields(V& v) {
        v("rotationSpeed", rotationSpeed);
        v("gravityValue", gravityValue);
        v("speed", speed);
        v("angles", angles);
        v("speedCoefficient", speedCoefficient);
        v("magnitudeSpeed", magnitudeSpeed);
    }

    bool AllowRotateToAttackTarget() const override { return false; }
    void SetBoat(IMountableBoat* boat, CharacterAnimatorBoatModule* animationModule,
                 const platform::Vector3& direction);
    void UpdateMovement(const platform::Vector3& customInput) override;
    void UpdateRotation(const platform::Vector3& customInput) override;

private:
    void SetHeel(float angle);
};
