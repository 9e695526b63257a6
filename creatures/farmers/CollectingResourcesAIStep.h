#pragma once
#include "creatures/farmers/BaseFarmerAIStep.h"
#include "economy/things/Thing.h"
#include "platform/core/Event.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"

#include <vector>

class DropItemController;
class IMiningZone;
class MiningController;
class MiningUnit;
class VerticalMiningZoneSolid;
class ThingConfig;
struct MiningResult;

// Takes the worker to the zones that yield its thing, lets it mine there until its backpack will be full, then
// gathers the drops around it; a vertical shaft it works from inside, entering and leaving by its entry spot.
class CollectingResourcesAIStep : public BaseFarmerAIStep {
public:
    enum class LogicStage { GoingToZone = 0, PickingItems = 1, WorkWithVerticalSpawner = 2 };

    static constexpr float SQR_DISTANCE_TO_PICK = 16;
    static constexpr float PICKING_WINDOW = 6;
    static constexpr float KEEP_TARGET_DISTANCE = 2;
    static constexpr float TARGET_RECHECK = 1;
    static constexpr float TARGET_MAX_AGE = 10;
    static constexpr float RANDOM_REFERENCE = 10;
    static constexpr float APPROACH_SAMPLE_RADIUS = 10;
    static constexpr float APPROACH_MARGIN = 0.3f;
    // Sidesteps toward one block before the worker gives it up.
    static constexpr int SIDESTEPS_TO_GIVE_UP = 3;
    // The shaft: its entry spot is found on the walkable mesh near its anchor and moved in; inside, the worker
    // heads for a block near a point around it, chosen anew every few seconds.
    static constexpr float ENTRY_SAMPLE_RADIUS = 15;
    static constexpr int WALKABLE_AREA = 1;
    static constexpr float ENTRY_REACH_SQR = 1;
    static constexpr float EXIT_REACH = 0.35f;
    static constexpr float SHAFT_RANDOM = 2;
    static constexpr float SHAFT_TARGET_RECHECK = 6;
    static constexpr float STUCK_DELAY = 4;

    explicit CollectingResourcesAIStep(ThingConfig* thingConfig);
    ~CollectingResourcesAIStep() override;

    void Initialize(FarmController* originFarm, platform::GameObject* unit, BaseFarmerAIStep* newNextStep,
                    int farmerIndex, float thinkDelay) override;
    bool AbleExit() override;
    void Enter() override;
    void Think() override;
    void Exit() override;
    void OnTeleportStateChanged(bool state) override;

    void SetActiveLogicState(LogicStage state);
    LogicStage ActiveLogicStage() const { return activeLogicStage; }
    void FindMiningZone();
    void UpdateMovement();
    void GoToClosestItem();
    void UpdateWorkWithVerticalSpawner();
    void MoveBackOnVerticalSpawner();
    void MiningUnitOnOnMine(const MiningResult& result);
    int MinedCount() const { return minedCount; }
    const std::vector<ThingPtr>& ItemsToPick() const { return itemsToPick; }
    // The spot by a block the worker walks to (in a shaft, the block it heads for); none between choices.
    const std::optional<platform::Vector3>& CurrentTargetPosition() const { return currentTargetPosition; }
    // The shaft's entry spot, once it was found.
    std::optional<platform::Vector3> VerticalZoneEntryPoint() const;
    bool MovingBack() const { return moveBack; }

private:
    // The shaft is the nearest zone: to its zone, then to its entry spot, and in.
    void GoToVerticalZone(VerticalMiningZoneSolid* shaft, const platform::Vector3& pos);

    ThingConfig* targetThing = nullptr;
    LogicStage activeLogicStage = LogicStage::GoingToZone;
    platform::Ref<DropItemController> dropItemController;
    platform::Ref<MiningController> miningController;
    platform::Ref<MiningUnit> miningUnit;
    std::vector<platform::Ref<IMiningZone>> miningZones;
    int minedCount = 0;
    std::vector<ThingPtr> itemsToPick;
    std::optional<platform::Vector3> currentTargetPosition;
    float nexPositionCheckTime = 0;
    float timeToExitPickingItems = 0;
    bool noZoneReported = false;
    platform::Ref<VerticalMiningZoneSolid> verticalZone;
    bool verticalZoneEntryPointSetted = false;
    platform::Vector3 verticalZoneEntryPoint{0};
    bool moveBack = false;
    float timeToStuck = 0;
    // The permission as the unit last announced it (the base's copy changes before the announcement).
    bool teleportHeard = false;
    platform::NavMeshPath navMeshPath;
    platform::NavMeshHit navmeshHit;
    platform::Subscription mineSubscription;
    platform::Subscription zoneSubscription;
    platform::Subscription climbChangeSubscription;
};
