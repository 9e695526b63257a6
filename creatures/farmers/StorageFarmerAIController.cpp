/*
 * Drives a farm worker by switching between two linked steps, one that unloads at the farm and one
 * that collects. SetStorage stores the farm, index and thing, then activates the worker on its
 * first call; from then on Update paces the current step, trying a change first and letting it
 * think otherwise.
 */
#include "creatures/farmers/StorageFarmerAIController.h"

#include "economy/backpack/BackPackController.h"
#include "economy/farms/FarmController.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/sound/SoundEventConfig.h"

BLOCKYARD_REGISTER(StorageFarmerAIController);

void StorageFarmerAIController::SetStorage(FarmController* newFarm, int index, ThingConfig* thingConfig) {
    farmerIndex = index;
    targetThing = thingConfig;
    farm = newFarm;
    if (!IsActive()) Activate();
    if (auto* zone = GetComponent<LandscapeZoneObjectBase>())
        zone->SetCurrentLandscapeZone(newFarm ? newFarm->LandscapeConfig() : nullptr);
}

void StorageFarmerAIController::Activate() {
    if (auto* backpack = GetComponent<BackPackController>())
        backpack->IncreaseMaxFarmerBackpack(UpgradeType::FarmerBackpack);
    unloading = std::make_unique<UnloadingBackPackAIStep>();
    collecting = std::make_unique<CollectingResourcesAIStep>(targetThing);
    unloading->Initialize(farm.Get(), gameObject(), collecting.get(), farmerIndex, UNLOADING_THINK_DELAY);
    collecting->Initialize(farm.Get(), gameObject(), unloading.get(), farmerIndex, COLLECTING_THINK_DELAY);
    // Starting on unloading lets its exit test choose: an empty backpack and a farm with room send
    // the worker straight to collecting.
    currentStep = unloading.get();
    TryChangeStep();
}

bool StorageFarmerAIController::TryChangeStep() {
    if (!currentStep || !currentStep->AbleExit()) return false;
    currentStep->Exit();
    currentStep = currentStep->NextStep();
    currentStep->Enter();
    lastCheckTime = 0;
    return true;
}

void StorageFarmerAIController::Update() {
    if (!currentStep) return;
    lastCheckTime += platform::Time::deltaTime();
    // The exit test keeps the same pace as thinking: with a delay of 0.5 and frames of 0.125 s,
    // both wait for the fourth frame.
    if (!currentStep->WorkEveryFrame() && lastCheckTime < currentStep->ThinkDelay()) return;
    if (TryChangeStep()) return;
    lastCheckTime = 0;
    currentStep->Think();
}
