#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <optional>

class AINavmeshMovementController;
class BackPackController;
class FarmController;
class IInLandscapeZone;
class LandscapeZoneConfig;
class UnitMovementStatesController;
namespace platform {
class GameObject;
}

// One of a farm worker's two alternating steps, with the routing they share: the farm's stand and sit spots.
class BaseFarmerAIStep {
public:
    virtual ~BaseFarmerAIStep() = default;

    virtual void Initialize(FarmController* originFarm, platform::GameObject* unit, BaseFarmerAIStep* newNextStep,
                            int farmerIndex, float thinkDelay);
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
    // The next point on the way to another zone; none (logged) while no traversal leads there, so the caller holds
    // its worker where it is and asks again at its next think.
    std::optional<platform::Vector3> GetDestinationZonesPoint(LandscapeZoneConfig* zone);
    bool InFarmZone() const;
    LandscapeZoneConfig* CurrentZone() const;

protected:
    // Steers to the point, or holds the worker where it stands without one.
    void SteerTo(const std::optional<platform::Vector3>& point);
    platform::Vector3 Position() const;
    void SetTeleportableUnitState(bool state);

    platform::Ref<FarmController> farm;
    platform::Ref<BackPackController> backPack;
    platform::Ref<AINavmeshMovementController> movementController;
    platform::Ref<platform::GameObject> owner;
    platform::Ref<UnitMovementStatesController> unitMovementStatesController;
    IInLandscapeZone* landscapeZone = nullptr;
    LandscapeZoneConfig* farmLandscapeZoneConfig = nullptr;
    BaseFarmerAIStep* nextStep = nullptr;
    float thinkDelay = 0;
    int farmerIndex = 0;
    bool workEveryFrame = false;
    bool lastTeleportableState = false;
    // The zone last found without a way to it, logged once.
    LandscapeZoneConfig* unroutedZone = nullptr;
    bool unroutedZoneReported = false;
};
