#pragma once
#include "platform/core/Component.h"
#include "player/units/IClimbableStairs.h"

class LandscapeZoneConfig;
namespace platform {
class Collider;
class GameObject;
}  // namespace platform

// One end of the stairs: the zone of the ground beyond it. A unit leaving its trigger is put in that zone unless
// the end never changes a unit's zone.
class StairsComponent : public platform::Component, public IClimbRayIgnored {
public:
    LandscapeZoneConfig* onExitLandscapeZone = nullptr;
    bool forbidChangeZone = false;

    template <class V>
    void Fields(V& v) {
        v("onExitLandscapeZone", onExitLandscapeZone);
        v("forbidChangeZone", forbidChangeZone);
    }

    LandscapeZoneConfig* ExitLandscapeZoneConfig() const { return onExitLandscapeZone; }
    bool ForbidChangeZone() const { return forbidChangeZone; }
    void SetForbidChangeZone(bool value) { forbidChangeZone = value; }
    void SetLandscapeZone(platform::GameObject* unit, LandscapeZoneConfig* landscapeZone) const;

    void OnTriggerExit(platform::Collider* other) override;
};
