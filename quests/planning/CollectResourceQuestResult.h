#pragma once
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class LandscapeZoneConfig;

// A place to show the player: the place and the landscape zone that holds it, if any.
class CollectResourceQuestResult {
public:
    CollectResourceQuestResult(platform::Transform* transform, LandscapeZoneConfig* zoneConfig)
        : Transform(transform), ZoneConfig(zoneConfig) {}

    platform::Ref<platform::Transform> Transform;
    LandscapeZoneConfig* ZoneConfig = nullptr;
};
