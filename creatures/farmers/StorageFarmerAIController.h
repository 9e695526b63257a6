/*
 * Owns the worker's two steps and points at the one that is running. SetStorage comes first, since
 * Activate builds the steps from the farm, index and thing it stores; until then Update does
 * nothing.
 */
#pragma once
#include "creatures/farmers/CollectingResourcesAIStep.h"
#include "creatures/farmers/UnloadingBackPackAIStep.h"
#include "economy/farms/IFarmWorker.h"
#include "player/units/UnitBase.h"

#include <memory>

// A farm worker: alternates between collecting its farm's thing and unloading it at the farm, from the moment its
// farm binds it.
class StorageFarmerAIController : public UnitBase, public IFarmWorker {
public:
    static constexpr float UNLOADING_THINK_DELAY = 0.3f;
    static constexpr float COLLECTING_THINK_DELAY = 0.5f;

    ::UnitKind GetUnitKind() const override { return ::UnitKind::Farmer; }

    void SetStorage(FarmController* newFarm, int index, ThingConfig* thingConfig) override;
    void Activate();
    bool TryChangeStep();

    bool IsActive() const { return currentStep != nullptr; }
    BaseFarmerAIStep* CurrentStep() const { return currentStep; }
    CollectingResourcesAIStep* Collecting() const { return collecting.get(); }
    UnloadingBackPackAIStep* Unloading() const { return unloading.get(); }
    FarmController* Farm() const { return farm.Get(); }
    int FarmerIndex() const { return farmerIndex; }
    ThingConfig* TargetThing() const { return targetThing; }

    void Update() override;

private:
    ThingConfig* targetThing = nullptr;
    platform::Ref<FarmController> farm;
    std::unique_ptr<UnloadingBackPackAIStep> unloading;
    std::unique_ptr<CollectingResourcesAIStep> collecting;
    // Points into one of the two owned steps, which are given each other's address; null means not
    // yet activated.
    BaseFarmerAIStep* currentStep = nullptr;
    // Seconds since the last think or step change, compared with the step's own delay.
    float lastCheckTime = 0;
    int farmerIndex = 0;
};
