#pragma once
#include "bridgerace/items/GroundItemZone.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GroundItemZone;

// The floor a racer reached last over a bridge, and how many it has reached that way.
class BridgeCharacterZoneIdentificator : public platform::Component {
public:
    GroundItemZone* ActiveZone() const { return activeZone.Get(); }
    void SetActiveZoneValue(GroundItemZone* zone) { activeZone = zone; }
    int ActiveZoneId() const { return activeZoneId; }
    void SetActiveZoneId(int id) { activeZoneId = id; }

    // False when the zone is the active one already; otherwise it becomes active and the count goes up.
    bool SetActiveZone(GroundItemZone* newZone);

private:
    platform::Ref<GroundItemZone> activeZone;
    int activeZoneId = 0;
};
