/*
 * Turns events of a building site and its factory into tutorial steps. Start subscribes just to
 * the events whose steps are still unsent, and the handlers pass the step names on to
 * TovikTutorAnalHelper, which drops repeats. OnDestroy ends whatever subscriptions are left,
 * because their lambdas hold a raw this.
 */
#include "economy/analytics/FactoryAnalHelper.h"

#include "economy/analytics/TovikTutorAnalHelper.h"
#include "economy/constructions/IBuildableConstruction.h"
#include "economy/factories/FactoryController.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(FactoryAnalHelper);

namespace {

// An empty name means that no step is configured, so it never counts as missing.
bool Missing(const std::string& step) {
    return !step.empty() && !TovikTutorAnalHelper::AlreadyHasStep(step);
}

}  // namespace

void FactoryAnalHelper::Start() {
    buildableConstruction = GetComponent<IBuildableConstruction>();
    if (buildableConstruction) {
        if (ResourceAddData::AnyMissing(buildResourceEvents))
            thingPlaced =
                buildableConstruction->OnThingPlaced().Subscribe([this](ThingConfig* kind) { OnThingPlaced(kind); });
        // A site that is already complete when Start runs gets no subscription, so its step is not
        // sent from here.
        if (!buildableConstruction->IsCompleted() && Missing(completeBuildingEvent))
            built = buildableConstruction->OnBuilt().Subscribe(
                [this] { TovikTutorAnalHelper::TutorialStep(completeBuildingEvent); });
    }
    if (!Missing(onResourcePlacedEvent)) return;
    factoryController = GetComponentInChildren<FactoryController>(true);
    if (factoryController)
        placedInFactory = factoryController->OnPlaced.Subscribe([this](ThingConfig*) { OnPlaced(); });
}

void FactoryAnalHelper::OnDestroy() {
    thingPlaced.Reset();
    built.Reset();
    placedInFactory.Reset();
}

void FactoryAnalHelper::OnThingPlaced(ThingConfig* kind) {
    // The subscription outlives the first thing placed and ends with the send that leaves no step
    // of the list missing.
    if (ResourceAddData::SendPlaced(buildResourceEvents, kind)) thingPlaced.Reset();
}

void FactoryAnalHelper::OnPlaced() {
    placedInFactory.Reset();
    TovikTutorAnalHelper::TutorialStep(onResourcePlacedEvent);
}
