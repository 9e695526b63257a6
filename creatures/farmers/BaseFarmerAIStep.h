#pragma once
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <memory>
#include <optional>

class AINavmeshMovementController;
class BackPackController;
class Building;
class FarmController;
class IInLandscapeZone;
class LandscapeZoneConfig;
class LandscapeZonesAnchorSearcher;
class UnitMovementStatesController;
namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// One of a farm worker's two alternating steps, with the routing they share: the farm's stand and sit spots and the
// way over the connectors to another zone.
class BaseFarmerAIStep {
public:
    // Within this (squared, horizontal) of a ladder's near end the worker walks straight onto it.
    static constexpr float STAIRS_STEP_ON_SQR = 4;

    BaseFarmerAIStep();
    virtual ~BaseFarmerAIStep();

    virtual void Initialize(FarmController* originFarm, platform::GameObject* unit, BaseFarmerAIStep* newNextStep,
                            int farmerIndex, float thinkDelay);
    // Both steps of a worker hear the unit's permission, so either may take back what the other gave.
    virtual void OnTeleportStateChanged(bool state) { lastTeleportableState = state; }
    virtual bool AbleExit() = 0;
    virtual void Enter() {}
    virtual void Think() = 0;
    virtual void Exit() {}

    BaseFarmerAIStep* NextStep() const { return nextStep; }
    float ThinkDelay() const { return thinkDelay; }
    int FarmerIndex() const { return farmerIndex; }
    bool WorkEveryFrame() const { return workEveryFrame; }

    // Where the worker stands to unload: its own spawn point, the first for an index past them. None when the
    // farm lies in another zone the worker has no way to.
    std::optional<platform::Vector3> GetFarmSpawnPoint(int index);
    // The sit point of the worker's index, a random one for an index past them; none as above.
    std::optional<platform::Vector3> GetFarmSitPoint();
    // The sit point the worker's index selects, when the farm has one.
    std::optional<platform::Vector3> OwnSitPoint() const;
    // The next point on the way to the zone of the target (the worker's own transform heading out, the farm's heading
    // home): the entry of the first connector of the route (a teleport, stairs, a rope ride or a sled hill), with
    // the permission for that connector alone given. Without a usable route (none, an unbuilt building on it,
    // stairs that change no zone) the sit point in the farm's zone; elsewhere none, so the caller holds its worker
    // where it is and asks again at its next think. Workers don't ride elevators or boats: routes over them are not
    // searched.
    std::optional<platform::Vector3> GetDestinationZonesPoint(platform::Transform* target, LandscapeZoneConfig* zone);
    bool InFarmZone() const;
    LandscapeZoneConfig* CurrentZone() const;
    // The input direction while the worker climbs stairs: up or down, as the route over them goes.
    const platform::Vector3& ClimbDirection() const { return climbDirection; }
    bool IsClimb() const;
    // The steering leaves the input to the steps while the worker is on stairs.
    void OnClimbStateChanged();

protected:
    // Steers to the point, or holds the worker where it stands without one.
    void SteerTo(const std::optional<platform::Vector3>& point);
    platform::Vector3 Position() const;
    void SetTeleportableUnitState(bool state);
    void SetUnitStateForClimbing(bool state);
    void SetUnitBungieState(bool state);
    void SetUnitSledHillState(bool state);
    // The worker is in the zone it is heading for: no connector may carry it off.
    void ForbidTraversal();
    // While the worker climbs, writes the climb direction as its input; true then.
    bool SteerClimb();

    platform::Ref<FarmController> farm;
    platform::Ref<BackPackController> backPack;
    platform::Ref<AINavmeshMovementController> movementController;
    platform::Ref<platform::GameObject> owner;
    platform::Ref<UnitMovementStatesController> unitMovementStatesController;
    platform::Ref<IInLandscapeZone> landscapeZone;
    LandscapeZoneConfig* farmLandscapeZoneConfig = nullptr;
    BaseFarmerAIStep* nextStep = nullptr;
    float thinkDelay = 0;
    int farmerIndex = 0;
    bool workEveryFrame = false;
    bool lastTeleportableState = false;
    bool lastClimbingState = false;
    bool lastBungieState = false;
    bool lastSledHillState = false;
    platform::Vector3 climbDirection{0};
    // The end of the ladder the route just chose, for the steering that follows.
    std::optional<platform::Vector3> stairsNearEnd;
    std::unique_ptr<LandscapeZonesAnchorSearcher> zonesSearcher;
    platform::Subscription teleportStateSubscription;
    platform::Subscription climbStateSubscription;
    platform::Subscription climbSubscription;
    // The last pair of zones found without a route between them: logged once, not searched again.
    LandscapeZoneConfig* unroutedFrom = nullptr;
    LandscapeZoneConfig* unroutedZone = nullptr;
    bool unroutedZoneReported = false;

private:
    // Where a worker without a usable route goes: its sit point in the farm's zone, else nowhere.
    std::optional<platform::Vector3> FallbackPoint();
    // Passes a permission on to the unit when it differs from the step's last one.
    void SwitchPermission(bool& last, bool state, void (UnitMovementStatesController::*set)(bool));
    // Gives the permission of one connector, takes the others away.
    void AllowOnly(bool teleport, bool stairs, bool bungie, bool sledHill);
    // Where the first connector of a usable route starts, its permission given; none for one workers can't use.
    std::optional<platform::Vector3> ConnectorEntry(Building* building);
    bool KnownUnrouted(LandscapeZoneConfig* zone) const;
    void ReportUnrouted(LandscapeZoneConfig* zone);
};
