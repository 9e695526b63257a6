/*
 * Checks when UnitMovementStatesController notifies its listeners: the teleport and climb setters
 * do so on every call, while the combined fight state does so only when its result changes.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/units/UnitMovementStatesController.h"

#include <vector>

namespace {

TEST(UnitMovementStatesTest, DefaultsAndSettersRaiseOnEveryCall) {
    platform::Engine engine;
    auto* states = platform::GameObject::Create("Unit")->AddComponent<UnitMovementStatesController>();
    EXPECT_TRUE(states->AllowTeleport());
    EXPECT_TRUE(states->AllowStairsClimb());
    EXPECT_FALSE(states->AllowBungie());
    EXPECT_FALSE(states->AllowSledHill());
    int teleportRaised = 0, climbRaised = 0;
    auto a = states->OnStateTeleportChanged.Subscribe([&](bool) { ++teleportRaised; });
    auto b = states->OnClimbStateChanged.Subscribe([&] { ++climbRaised; });
    // Teleport is already allowed here, so this call changes nothing and still counts; the
    // repeated SetClimbState(true) below does the same for climbing.
    states->SetAllowTeleportState(true);
    states->SetAllowTeleportState(false);
    states->SetClimbState(true);
    states->SetClimbState(true);
    EXPECT_EQ(teleportRaised, 2);
    EXPECT_EQ(climbRaised, 2);
    EXPECT_FALSE(states->AllowTeleport());
    EXPECT_TRUE(states->IsClimb());
}

TEST(UnitMovementStatesTest, FightIsTheOrOfItsSourcesAndRaisesOnChangeOnly) {
    platform::Engine engine;
    auto* states = platform::GameObject::Create("Unit")->AddComponent<UnitMovementStatesController>();
    std::vector<bool> fight;
    int pveRaised = 0;
    auto a = states->OnFightStateChanged.Subscribe([&](bool v) { fight.push_back(v); });
    auto b = states->OnPVEZoneChanged.Subscribe([&] { ++pveRaised; });
    // The zone alone turns the fight on. The zombie joining and leaving changes nothing, as the
    // zone still holds it, so fight stays {true} until the zone is left and false is added.
    states->SetOnPVE(true, "zone");
    states->SetOnFight(true, "zombie");
    states->SetOnFight(false, "zombie");
    EXPECT_EQ(fight, std::vector<bool>{true});
    EXPECT_TRUE(states->OnFight().Value());
    states->SetOnPVE(false, "zone");
    EXPECT_EQ(fight, (std::vector<bool>{true, false}));
    EXPECT_EQ(pveRaised, 2);
    EXPECT_FALSE(states->OnPVEZone());
}

}  // namespace
