/*
 * Moves a player through a sequence of landscape zones and checks after each entry which look the
 * environment controller holds. Zones are paired with looks in a list, and the change is expected
 * within the call that sets the zone, with no engine step between.
 */
#include <gtest/gtest.h>

#include "frame/ScopedLevelContext.h"
#include "frame/landscape/LandscapeZoneConfig.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/units/UserUnit.h"
#include "world/environment/EnvironmentConfig.h"
#include "world/environment/EnvironmentController.h"
#include "world/environment/LandscapeZoneLooks.h"

namespace {

using platform::GameObject;

// The player walks from zone to zone: each zone with a look gives the scene that look, a zone without one (or not
// listed) keeps the look he brought.
TEST(LandscapeZoneLooksTest, EnteringAZoneTakesItsLookAndAZoneWithoutOneKeepsTheCurrent) {
    platform::Engine engine;
    ScopedLevelContext levelContext;
    EnvironmentConfig valley, snow;
    valley.UseDefaultFog = snow.UseDefaultFog = true;
    LandscapeZoneConfig low, high, bare, unlisted;
    auto* level = GameObject::Create("Environment");
    // Inactive until the list, the default look and the player's first zone are set, so both
    // components wake with everything in place.
    level->SetActive(false);
    auto* environment = level->AddComponent<EnvironmentController>();
    environment->defaultEnvironmentConfig = &valley;
    level->AddComponent<LandscapeZoneLooks>()->looks = {{&low, &valley}, {&high, &snow}, {&bare, nullptr}};
    auto* player = GameObject::Create("Player");
    player->AddComponent<UserUnit>();
    auto* zone = player->AddComponent<InLandscapeZoneCharacter>();
    zone->landscapeZoneConfig = &low;
    level->SetActive(true);
    engine.Step(0.02);
    ASSERT_EQ(environment->CurrentEnvironmentConfig(), &valley);

    struct Step {
        LandscapeZoneConfig* entered;
        EnvironmentConfig* look;
    };
    // Each step depends on the one before. Bare and null follow the high zone, so the look kept
    // there is snow and cannot be mistaken for the default, valley.
    for (const Step& step : {Step{&high, &snow}, Step{&bare, &snow}, Step{&low, &valley}, Step{&unlisted, &valley},
                             Step{&high, &snow}, Step{nullptr, &snow}}) {
        zone->SetCurrentLandscapeZone(step.entered);
        EXPECT_EQ(environment->CurrentEnvironmentConfig(), step.look);
    }
}

}  // namespace
