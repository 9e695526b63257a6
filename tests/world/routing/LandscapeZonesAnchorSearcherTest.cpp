#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/world/traversal/TraversalTestKit.h"
#include "world/routing/LandscapeZonesAnchorSearcher.h"
#include "world/traversal/BungieController.h"
#include "world/traversal/BungiePart.h"
#include "world/traversal/ElevatorController.h"
#include "world/traversal/Stairs.h"
#include "world/traversal/StairsComponent.h"
#include "world/traversal/Teleport.h"

namespace {

using namespace traversal_test;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;
using Route = LandscapeZonesAnchorSearcher::Route;

// Zones 1, 2 and 3 side by side along x; the connectors between them are made by each test.
class LandscapeZonesAnchorSearcherTest : public ::testing::Test {
protected:
    static Building* MakeStairs(const std::string& name, float x, LandscapeZoneConfig* bottomZone,
                                LandscapeZoneConfig* topZone) {
        return MakeBuilding(name, {x, 0, 0}, nullptr, [&](GameObject* root) {
            auto* stairs = AddPart<Stairs>(root);
            auto* top = AddPart<StairsComponent>(root, {0, 3, 0});
            auto* bottom = AddPart<StairsComponent>(root, {0, 0, 0});
            top->onExitLandscapeZone = topZone;
            bottom->onExitLandscapeZone = bottomZone;
            stairs->topTransform = top->transform();
            stairs->bottomTransform = bottom->transform();
        });
    }
    static std::pair<Building*, Building*> MakeTeleports(float x, LandscapeZoneConfig* from, LandscapeZoneConfig* to) {
        Teleport *a = nullptr, *b = nullptr;
        Building* ba = MakeBuilding("Teleport A", {x, 0, 0}, from, [&](GameObject* r) { a = AddPart<Teleport>(r); });
        Building* bb = MakeBuilding("Teleport B", {x + 2, 0, 0}, to, [&](GameObject* r) { b = AddPart<Teleport>(r); });
        a->teleportTo = b;
        b->teleportTo = a;
        return {ba, bb};
    }
    std::unique_ptr<LandscapeZonesAnchorSearcher> Searcher(std::vector<Building*> buildings) {
        return std::make_unique<LandscapeZonesAnchorSearcher>(std::move(buildings), player->transform());
    }

    platform::Engine engine;
    GameObject* player = [] {
        auto* go = GameObject::Create("Player");
        go->AddComponent<InLandscapeZoneCharacter>()->landscapeZoneConfig = Zone(1);
        return go;
    }();
    LandscapeZoneConfig* PlayerZone() const { return ZoneOf(player->transform()); }
    GameObject* target = GameObject::Create("Target");
};

// A teleport pair leads straight across: the route is the near teleport, and the player is led to it.
TEST_F(LandscapeZonesAnchorSearcherTest, TeleportPairIsADirectRoute) {
    auto [a, b] = MakeTeleports(0, Zone(1), Zone(2));
    auto searcher = Searcher({b, a});
    auto route = searcher->GetClosestBuildingsToCharacter(player->transform(),
                                                          player->GetComponent<InLandscapeZoneCharacter>(), Zone(2));
    ASSERT_TRUE(route.has_value());
    EXPECT_EQ(*route, Route{a});
    EXPECT_EQ(searcher->GetClosestTransformToPlayer(target->transform(), Zone(2)), a->Teleport()->transform());
    EXPECT_EQ(searcher->GetClosestTransformToPlayer(target->transform(), Zone(1)), target->transform())
        << "a target in the player's zone is led to itself";
}

// Two stairs in a row, and a teleport then stairs: the route lists the connector into the target zone first and
// the one in front of the player last; the lead point is the far end of the stairs in front of him.
TEST_F(LandscapeZonesAnchorSearcherTest, ChainsOfTwoConnectorsAreFoundBackFromTheTarget) {
    Building* first = MakeStairs("First", 0, Zone(1), Zone(2));
    Building* second = MakeStairs("Second", 6, Zone(2), Zone(3));
    player->transform()->SetPosition({0, 0, -2});  // at the bottom of the first
    auto searcher = Searcher({second, first});
    auto route = searcher->GetClosestBuildingsToCharacter(player->transform(),
                                                          player->GetComponent<InLandscapeZoneCharacter>(), Zone(3));
    ASSERT_TRUE(route.has_value());
    EXPECT_EQ(*route, (Route{second, first}));
    EXPECT_EQ(searcher->GetClosestTransformToPlayer(target->transform(), Zone(3)), first->Stairs()->TopTransform());

    DestroyImmediate(first->gameObject());
    auto [a, b] = MakeTeleports(-6, Zone(1), Zone(2));
    auto mixed = Searcher({second, b, a});
    route = mixed->GetClosestBuildingsToCharacter(player->transform(), player->GetComponent<InLandscapeZoneCharacter>(),
                                                  Zone(3));
    ASSERT_TRUE(route.has_value());
    ASSERT_EQ(route->size(), 2u);
    EXPECT_EQ(route->front(), second);
    EXPECT_EQ(route->back(), a) << "the teleport the player walks into";
}

// No route: stairs with a zone-change ban never join zones, and a zone nothing leads to logs and leads to the
// target itself.
TEST_F(LandscapeZonesAnchorSearcherTest, NoRouteLogsAndLeadsToTheTarget) {
    Building* banned = MakeStairs("Banned", 0, Zone(1), Zone(2));
    banned->Stairs()->ForbidChangeZone();
    auto [a, b] = MakeTeleports(4, Zone(2), Zone(3));
    auto searcher = Searcher({banned, a, b});
    platform::LogCapture log;
    EXPECT_EQ(searcher->GetClosestTransformToPlayer(target->transform(), Zone(3)), target->transform());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Didn't find anything! estimatedLandscape:"));

    // A player without a zone component is in no zone: a target in no zone is reached.
    player->GetComponent<InLandscapeZoneCharacter>()->landscapeZoneConfig = nullptr;
    EXPECT_EQ(searcher->GetClosestTransformToPlayer(target->transform(), nullptr), target->transform());
}

// An elevator pair joins its buildings' zones; the lead point is the elevator itself.
TEST_F(LandscapeZonesAnchorSearcherTest, ElevatorPairLeadsToTheElevator) {
    ElevatorController *down = nullptr, *up = nullptr;
    Building* low =
        MakeBuilding("Low", {0, 0, 0}, Zone(1), [&](GameObject* r) { up = AddPart<ElevatorController>(r); });
    Building* high =
        MakeBuilding("High", {0, 3, 4}, Zone(2), [&](GameObject* r) { down = AddPart<ElevatorController>(r); });
    up->exitElevator = down;
    down->exitElevator = up;
    auto searcher = Searcher({high, low});
    EXPECT_EQ(searcher->GetClosestTransformToPlayer(target->transform(), Zone(2)), up->transform());
}

// A rope ride joins its zones one way, or both ways when its far end takes riders; the player is led to the
// boarding point on his side, and a ride counts as a step of a longer chain.
TEST_F(LandscapeZonesAnchorSearcherTest, RopeRidesLeadToTheBoardingPointOnThePlayersSide) {
    BungieController* ride = nullptr;
    Building* rope = MakeBuilding("Rope", {0, 0, 0}, Zone(1), [&](GameObject* r) {
        ride = AddPart<BungieController>(r);
        ride->exitZoneConfig = Zone(2);
        ride->startBungie = AddPart<BungiePart>(r);
        ride->exitBungie = AddPart<BungiePart>(r, {6, 0, 0});
    });
    Building* stairs = MakeStairs("Stairs", 10, Zone(2), Zone(3));
    auto searcher = Searcher({stairs, rope});
    EXPECT_EQ(searcher->GetClosestTransformToPlayer(target->transform(), Zone(2)), ride->startBungie->transform());
    auto route = searcher->GetClosestBuildingsToCharacter(player->transform(),
                                                          player->GetComponent<InLandscapeZoneCharacter>(), Zone(3));
    ASSERT_TRUE(route.has_value());
    EXPECT_EQ(*route, (Route{stairs, rope}));

    player->GetComponent<InLandscapeZoneCharacter>()->landscapeZoneConfig = Zone(2);
    EXPECT_EQ(searcher->GetClosestTransformToPlayer(target->transform(), Zone(1)), ride->exitBungie->transform());

    // One-way: nothing leads back.
    DestroyImmediate(rope->gameObject());
    Building* oneWay = MakeBuilding("OneWay", {0, 0, 0}, Zone(1), [&](GameObject* r) {
        ride = AddPart<BungieController>(r);
        ride->exitZoneConfig = Zone(2);
        ride->startBungie = AddPart<BungiePart>(r);
        ride->exitBungie = AddPart<BungiePart>(r, {6, 0, 0});
        ride->exitBungie->use = false;
    });
    auto back = Searcher({oneWay});
    platform::LogCapture log;
    EXPECT_EQ(back->GetClosestTransformToPlayer(target->transform(), Zone(1)), target->transform());
}

}  // namespace
