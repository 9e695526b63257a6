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
class ThingConfig;
struct MiningResult;

// Takes the worker to the zones that yield its thing, lets it mine there until its backpack will be full, then
// gathers the drops around it.
class CollectingResourcesAIStep : public BaseFarmerAIStep {
public:
    enum class LogicStage { GoingToZone = 0, PickingItems = 1 };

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

    explicit CollectingResourcesAIStep(ThingConfig* thingConfig);
    ~CollectingResourcesAIStep() override;

    void Initialize(FarmController* originFarm, platform::GameObject* unit, BaseFarmerAIStep* newNextStep,
                    int farmerIndex, float thinkDelay) override;
    bool AbleExit() override;
    void Enter() override;
    void Think() override;
    void Exit() override;

    void SetActiveLogicState(LogicStage state) { activeLogicStage = state; }
    LogicStage ActiveLogicStage() const { return activeLogicStage; }
    void FindMiningZone();
    void UpdateMovement();
    void GoToClosestItem();
    void MiningUnitOnOnMine(const MiningResult& result);
    int MinedCount() const { return minedCount; }
    const std::vector<ThingPtr>& ItemsToPick() const { return itemsToPick; }

private:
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
    platform::NavMeshPath navMeshPath;
    platform::NavMeshHit navmeshHit;
    platform::Subscription mineSubscription;
    platform::Subscription zoneSubscription;
    platform::Subscription climbChangeSubscription;
};
