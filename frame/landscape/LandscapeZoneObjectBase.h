#pragma once
#include "frame/landscape/IInLandscapeZone.h"
#include "frame/landscape/LandscapeZoneConfig.h"
#include "platform/core/Component.h"

// Membership of an object in a landscape zone. Writing the zone always raises the change, even for the same zone.
class LandscapeZoneObjectBase : public platform::Component, public IInLandscapeZone {
public:
    LandscapeZoneConfig* landscapeZoneConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        v("landscapeZoneConfig", landscapeZoneConfig);
    }

    LandscapeZoneConfig* CurrentLandscapeZone() const override { return landscapeZoneConfig; }
    virtual void SetCurrentLandscapeZone(LandscapeZoneConfig* zone);
    platform::Event<LandscapeZoneConfig*>& OnLandscapeZoneChanged() override { return onLandscapeZoneChanged; }

protected:
    LandscapeZoneObjectBase() = default;

private:
    platform::Event<LandscapeZoneConfig*> onLandscapeZoneChanged;
};

// A character's zone: the player, farm workers, the pet and other units.
class InLandscapeZoneCharacter : public LandscapeZoneObjectBase {};
// A building's zone, on the building's object.
class InLandscapeZoneBuilding : public LandscapeZoneObjectBase {};
// Any other zone-bound object.
class InLandscapeZoneObject : public LandscapeZoneObjectBase {};
