/*
 * Listens for things placed on the pattern until each configured step has been sent. Without a
 * pattern, or with nothing left to send, Start makes no subscription at all.
 */
#include "economy/analytics/MainConstructionAnalHelper.h"

#include "economy/constructions/ThingsPattern.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(MainConstructionAnalHelper);

void MainConstructionAnalHelper::Start() {
    if (!thingsPattern || !ResourceAddData::AnyMissing(buildResourceEvents)) return;
    thingPlaced = thingsPattern->OnThingPlaced.Subscribe([this](ThingConfig* kind) {
        if (ResourceAddData::SendPlaced(buildResourceEvents, kind)) thingPlaced.Reset();
    });
}

void MainConstructionAnalHelper::OnDestroy() {
    thingPlaced.Reset();
}
