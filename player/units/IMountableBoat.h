#pragma once
#include "platform/core/Math.h"

class CharacterAnimatorBoatModule;

// What the sailing mode needs of the mounted boat; the boats of the world implement it.
class IMountableBoat {
public:
    virtual ~IMountableBoat() = default;
    // The player let go of the controls here: the boat lands the player when a shore is near enough.
    virtual void TryUnmount(const platform::Vector3& position) = 0;
    // The boat's own heel module, used when the character's animator gives none.
    virtual CharacterAnimatorBoatModule* AnimationMovementModule() const = 0;
};
