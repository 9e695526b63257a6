#pragma once
#include "platform/core/Math.h"

class LandscapeZoneConfig;

// What the climbing mode needs of the stairs it climbs; the stairs of the world implement it.
class IClimbableStairs {
public:
    // One end of the stairs: the zone of the ground beyond it, unless it never changes a unit's zone.
    struct End {
        LandscapeZoneConfig* onExitLandscapeZone = nullptr;
        bool forbidChangeZone = false;
    };

    virtual ~IClimbableStairs() = default;
    // The top anchor's world position; the stairs' top exit faces world +z.
    virtual platform::Vector3 TopPosition() const = 0;
    virtual float StairSizeZ() const = 0;
    // Restores the collision that the climb switched off.
    virtual void ResetColliders() = 0;
    virtual End BottomStairs() const = 0;
    virtual End TopStairs() const = 0;
};

// Objects the climbing mode's ground rays pass through: mining zones, and the monster zones to come.
class IClimbRayIgnored {
public:
    virtual ~IClimbRayIgnored() = default;
};
