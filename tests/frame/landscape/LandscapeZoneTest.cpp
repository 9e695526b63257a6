/*
 * Checks that a character's zone setter notifies its listeners on each write, without comparing
 * the new zone with the stored one.
 */
#include <gtest/gtest.h>

#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace {

TEST(LandscapeZoneTest, WritingTheZoneRaisesEvenWhenUnchanged) {
    platform::Engine engine;
    LandscapeZoneConfig hill;
    auto* member = platform::GameObject::Create("Player")->AddComponent<InLandscapeZoneCharacter>();
    member->SetCurrentLandscapeZone(&hill);  // no listener yet: nothing to raise
    std::vector<LandscapeZoneConfig*> seen;
    auto subscription = member->OnLandscapeZoneChanged().Subscribe([&](LandscapeZoneConfig* z) { seen.push_back(z); });
    // Repeats the zone that is already set, so its entry in the list proves the point; clearing
    // the zone to null is reported in the same way.
    member->SetCurrentLandscapeZone(&hill);
    member->SetCurrentLandscapeZone(nullptr);
    EXPECT_EQ(seen, (std::vector<LandscapeZoneConfig*>{&hill, nullptr}));
    EXPECT_EQ(member->CurrentLandscapeZone(), nullptr);
}

}  // namespace
