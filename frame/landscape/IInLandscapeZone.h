#pragma once
#include "platform/core/Event.h"

class LandscapeZoneConfig;

// Anything that knows the landscape zone it is in (none is a zone too).
class IInLandscapeZone {
public:
    virtual ~IInLandscapeZone() = default;
    virtual LandscapeZoneConfig* CurrentLandscapeZone() const = 0;
    virtual platform::Event<LandscapeZoneConfig*>& OnLandscapeZoneChanged() = 0;
};
