/*
 * Forwards to a linked factory: Config returns its recipe, or null without a link, and Awake has
 * it build its visuals.
 */
#include "economy/factories/FactorySceneLinkController.h"

#include "economy/factories/FactoryController.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(FactorySceneLinkController);

FactoryConfig* FactorySceneLinkController::Config() const {
    FactoryController* linked = factory.Get();
    return linked ? linked->Config() : nullptr;
}

void FactorySceneLinkController::Awake() {
    if (FactoryController* linked = factory.Get()) linked->InitializeVisuals();
}
