/*
 * Turns the player's landscape zone changes into changes of the scene's look. Start finds the
 * player's zone component and subscribes to it; without a player or that component, nothing is
 * subscribed. Each zone entered is looked up in the list, and a look that is found goes to
 * EnvironmentController.
 */
#include "world/environment/LandscapeZoneLooks.h"

#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "player/units/UserUnit.h"
#include "world/environment/EnvironmentController.h"

BLOCKYARD_REGISTER(LandscapeZoneLooks);

void LandscapeZoneLooks::Start() {
    auto* player = InGameContext::Find<UserUnit>();
    auto* zone = player ? player->GetComponent<LandscapeZoneObjectBase>() : nullptr;
    if (!zone) return;
    zoneChanged_ = zone->OnLandscapeZoneChanged().Subscribe([this](LandscapeZoneConfig* entered) {
        if (EnvironmentConfig* look = LookOf(entered)) EnvironmentController::ChangeEnvironment(look);
    });
}

// The first entry for a zone wins, even if its look is null; later duplicates are not reached.
EnvironmentConfig* LandscapeZoneLooks::LookOf(const LandscapeZoneConfig* zone) const {
    for (const LandscapeZoneLook& entry : looks)
        if (entry.zone == zone) return entry.look;
    return nullptr;
}
