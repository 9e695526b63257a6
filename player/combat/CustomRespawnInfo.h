#pragma once
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class EnvironmentConfig;
class LandscapeZoneConfig;

// Where the player comes back after the next death, in which landscape zone and with which look.
struct CustomRespawnInfo {
    platform::Ref<platform::Transform> RespawnTransform;
    LandscapeZoneConfig* RespawnZoneConfig = nullptr;
    ::EnvironmentConfig* EnvironmentConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        v("RespawnTransform", RespawnTransform);
        v("RespawnZoneConfig", RespawnZoneConfig);
        v("EnvironmentConfig", EnvironmentConfig);
    }
};
