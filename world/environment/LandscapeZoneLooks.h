#pragma once
#include "frame/landscape/LandscapeZoneConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "world/environment/EnvironmentConfig.h"

#include <vector>

// One landscape zone's look.
struct LandscapeZoneLook {
    LandscapeZoneConfig* zone = nullptr;
    EnvironmentConfig* look = nullptr;

    template <class V>
    void Fields(V& v) {
        v("zone", zone);
        v("look", look);
    }
};

// Gives the scene the look of the zone the player is in: whichever way he came there (stairs, an elevator, a rope
// ride, a teleport), the zone's look is taken when he enters it. A zone without a look keeps the current one.
class LandscapeZoneLooks : public platform::Component {
public:
    std::vector<LandscapeZoneLook> looks;

    template <class V>
    void Fields(V& v) {
        v("looks", looks);
    }

    void Start() override;

    EnvironmentConfig* LookOf(const LandscapeZoneConfig* zone) const;

private:
    platform::Subscription zoneChanged_;
};
