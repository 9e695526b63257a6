#pragma once
#include "frame/flags/TokenBool.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

// What a unit may do at connectors (teleports, stairs, rope rides, sled hills) and whether it climbs or fights.
// Every setter raises its event on each call, changed or not; the fight state only when its combined value changes.
class UnitMovementStatesController : public platform::Component {
public:
    bool allowTeleport = true;
    bool allowStairsClimb = true;
    bool allowBungie = false;
    bool allowSledHill = false;

    template <class V>
    void Fields(V& v) {
        v("allowTeleport", allowTeleport);
        v("allowStairsClimb", allowStairsClimb);
        v("allowBungie", allowBungie);
        v("allowSledHill", allowSledHill);
    }

    UnitMovementStatesController();

    bool AllowTeleport() const { return allowTeleport; }
    bool AllowStairsClimb() const { return allowStairsClimb; }
    bool AllowBungie() const { return allowBungie; }
    bool AllowSledHill() const { return allowSledHill; }
    bool IsClimb() const { return isClimb; }
    bool OnPVEZone() const { return onPVEZone; }
    const TokenBool& OnFight() const { return onFight; }

    void SetAllowTeleportState(bool state);
    void SetAllowStairsClimbState(bool state);
    void SetAllowBungie(bool state);
    void SetAllowSledHill(bool state);
    void SetClimbState(bool state);
    // Also votes the fight state under the zone.
    void SetOnPVE(bool state, const TokenBool::Token& pveZoneObject);
    void SetOnFight(bool state, const TokenBool::Token& tokenObject);

    platform::Event<bool> OnStateTeleportChanged;
    platform::Event<bool> OnAllowClimbStateChanged;
    platform::Event<> OnAllowBungieStateChanged;
    platform::Event<> OnAllowSledHillStateChanged;
    platform::Event<> OnClimbStateChanged;
    platform::Event<> OnPVEZoneChanged;
    platform::Event<bool> OnFightStateChanged;

private:
    bool isClimb = false;
    bool onPVEZone = false;
    TokenBool onFight{false, TokenBool::ResultCalculationType::OR};
    platform::Subscription fightSubscription;
};
