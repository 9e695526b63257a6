#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "player/units/UserUnit.h"
#include "tests/world/traversal/TraversalTestKit.h"
#include "world/environment/EnvironmentConfig.h"
#include "world/environment/EnvironmentController.h"
#include "world/traversal/Teleport.h"

namespace {

using namespace traversal_test;
using platform::GameObject;
using platform::Vector3;
using player_test::Who;

class TeleportTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(0.02);
    }
    // A teleport with its trigger in a building of the zone (or none, then the teleport's own object may have one).
    static Teleport* MakeTeleport(const std::string& name, const Vector3& at, LandscapeZoneConfig* buildingZone) {
        Teleport* teleport = nullptr;
        MakeBuilding(name, at, buildingZone, [&](GameObject* root) {
            teleport = AddPart<Teleport>(root);
            auto* trigger = teleport->gameObject()->AddComponent<platform::BoxCollider>();
            trigger->SetCenter({0, 1, 0});
            trigger->SetIsTrigger(true);
        });
        return teleport;
    }
    static void Pair(Teleport* a, Teleport* b) {
        a->teleportTo = b;
        b->teleportTo = a;
    }

    platform::Engine engine;
    player_test::UpgradesFixture upgrades;
    GameObject* ground = player_test::MakeGround();
};

// Who walks into a paired teleport and who is sent on: only a unit whose states allow it, and only when the
// teleport has a pair. A bot arrives at once, 2 along world +z from the pair, in the pair's zone.
TEST_F(TeleportTest, OnlyUnitsAllowedToTeleportAreSentAndBotsArriveAtOnce) {
    struct Case {
        const char* name;
        bool paired;
        bool withStates;
        bool allow;
        bool sent;
    };
    for (Case k : {Case{"allowed", true, true, true, true}, Case{"forbidden", true, true, false, false},
                   Case{"no states", true, false, true, false}, Case{"no pair", false, true, true, false}}) {
        platform::LogCapture log;
        Teleport* a = MakeTeleport("A", {0, 0, 0}, Zone(1));
        Teleport* b = MakeTeleport("B", {10, 0, 0}, Zone(2));
        if (k.paired) Pair(a, b);
        b->transform()->SetEulerAngles({0, 90, 0});  // the exit does not turn with the pair
        PlayerMovement* bot = player_test::MakeCharacter(Who::Farmer, {0, 0.02f, -3});
        bot->gameObject()->AddComponent<InLandscapeZoneCharacter>()->landscapeZoneConfig = Zone(1);
        if (k.withStates) bot->gameObject()->AddComponent<UnitMovementStatesController>()->allowTeleport = k.allow;
        Frames(2);
        bot->TeleportTo({0, 0.02f, 0});  // into A's trigger
        Frames(3);
        const Vector3 at = bot->transform()->position();
        if (k.sent) {
            EXPECT_NEAR(glm::distance(at, Vector3(10, 0.02f, 2)), 0, 0.05f) << k.name;
            EXPECT_EQ(ZoneOf(bot), Zone(2)) << k.name;
        } else {
            EXPECT_LT(glm::length(at), 0.5f) << k.name;
            EXPECT_EQ(ZoneOf(bot), Zone(1)) << k.name;
        }
        EXPECT_EQ(log.Contains(platform::LogLevel::Error, "Teleport A part has no pair"), !k.paired) << k.name;
        EXPECT_FALSE(bot->DisableMovement.Value()) << k.name;
        for (GameObject* go : {a->Building()->gameObject(), b->Building()->gameObject(), bot->gameObject()})
            platform::DestroyImmediate(go);
    }
}

// The arrival zone: the target's building zone, else a zone on the teleport's own object, else none; the exit
// point is the out point when there is one; a unit without a movement is placed by its transform.
TEST_F(TeleportTest, ArrivalZoneAndPointFollowTheTarget) {
    struct Case {
        const char* name;
        LandscapeZoneConfig* buildingZone;
        LandscapeZoneConfig* ownZone;
        bool outPoint;
        LandscapeZoneConfig* expected;
    };
    for (Case k : {Case{"building", Zone(2), Zone(3), false, Zone(2)}, Case{"own", nullptr, Zone(3), true, Zone(3)},
                   Case{"none", nullptr, nullptr, false, nullptr}}) {
        Teleport* a = MakeTeleport("A", {0, 0, 0}, Zone(1));
        Teleport* b = MakeTeleport("B", {10, 0, 0}, k.buildingZone);
        Pair(a, b);
        if (k.ownZone) b->gameObject()->AddComponent<InLandscapeZoneObject>()->landscapeZoneConfig = k.ownZone;
        GameObject* out = GameObject::Create("Out");
        out->transform()->SetPosition({12, 0, -4});
        if (k.outPoint) b->myOutPosition = out->transform();
        auto* crate = GameObject::Create("Crate");  // no movement of its own
        crate->AddComponent<InLandscapeZoneObject>()->landscapeZoneConfig = Zone(1);
        b->Teleportation(crate);
        EXPECT_EQ(ZoneOf(crate->transform()), k.expected) << k.name;
        const Vector3 expectedAt = k.outPoint ? Vector3(12, 0, -4) : Vector3(10, 0, 2);
        EXPECT_NEAR(glm::distance(crate->transform()->position(), expectedAt), 0, 1e-4f) << k.name;
        for (GameObject* go : {a->Building()->gameObject(), b->Building()->gameObject(), crate, out})
            platform::DestroyImmediate(go);
    }
}

// The player takes the target's look on arrival, or the scene's default look when the target has none.
TEST_F(TeleportTest, PlayerArrivalSwitchesTheLook) {
    EnvironmentConfig lower, upper;
    lower.LightColor = platform::Color(1, 0, 0, 1);
    auto* environmentObject = GameObject::Create("Environment");
    environmentObject->SetActive(false);
    environmentObject->AddComponent<EnvironmentController>()->defaultEnvironmentConfig = &lower;
    environmentObject->SetActive(true);
    Teleport* a = MakeTeleport("A", {0, 0, 0}, Zone(1));
    Teleport* b = MakeTeleport("B", {10, 0, 0}, Zone(2));
    Pair(a, b);
    b->environmentConfig = &upper;
    PlayerMovement* player = MakeUnit(Who::Player, {0, 0.02f, -3}, Zone(1));
    Frames(2);
    ASSERT_EQ(EnvironmentController::Instance()->CurrentEnvironmentConfig(), &lower);

    b->Teleportation(player->gameObject());
    Frames(2);  // no overlay in this world: the move is not held back
    EXPECT_NEAR(player->transform()->position().x, 10, 0.05f);
    EXPECT_EQ(ZoneOf(player), Zone(2));
    EXPECT_EQ(EnvironmentController::Instance()->CurrentEnvironmentConfig(), &upper);
    EXPECT_FALSE(player->DisableMovement.Value());

    a->Teleportation(player->gameObject());
    Frames(2);
    EXPECT_EQ(ZoneOf(player), Zone(1));
    EXPECT_EQ(EnvironmentController::Instance()->CurrentEnvironmentConfig(), &lower) << "the default look again";
}

// A level authored with broken devices loads with each one logged: a missing look leaves the scene's own, a
// teleport whose look is missing still carries the player (to the default look), an unpaired teleport and stairs
// without ends take no one, and the player is never left held.
TEST_F(TeleportTest, BrokenDevicesAreLoggedInertAndNeverHoldThePlayer) {
    upgrades.folders.resources.Write("scenes/Broken.json", R"({"objects": [
      {"name": "Environment", "components": [{"type": "EnvironmentController",
        "fields": {"defaultEnvironmentConfig": "Configs/Environment/Missing"}}]},
      {"name": "A", "position": [0, 0, 0], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 1, 0]}},
        {"type": "Teleport", "id": 1, "fields": {"teleportTo": {"ref": 2}}}]},
      {"name": "B", "position": [10, 0, 0], "components": [
        {"type": "InLandscapeZoneObject"},
        {"type": "Teleport", "id": 2, "fields": {"teleportTo": {"ref": 1},
          "environmentConfig": "Configs/Environment/Gone"}}]},
      {"name": "Lone", "position": [-6, 0, 0], "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 1, 0]}}, {"type": "Teleport"}]},
      {"name": "Ladder", "position": [6, 1, -6], "components": [
        {"type": "MeshFilter", "fields": {"primitive": "Cube"}}, {"type": "Stairs"}]},
      {"name": "Ground", "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [60, 1, 60]}}]}]})");
    platform::LogCapture log;
    engine.Scenes().LoadScene("Broken");
    Frames(2);
    for (const char* logged :
         {"names missing asset \"Configs/Environment/Missing\"", "names missing asset \"Configs/Environment/Gone\"",
          "Teleport Lone has no pair", "Stairs Ladder have no ends"})
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, logged)) << logged;
    ASSERT_NE(EnvironmentController::Instance(), nullptr);
    EXPECT_EQ(EnvironmentController::Instance()->CurrentEnvironmentConfig(), nullptr);

    PlayerMovement* player = MakeUnit(Who::Player, {-6, 0.02f, -3}, Zone(1));
    Frames(2);
    for (const Vector3& at : {Vector3(-6, 0.02f, 0), Vector3(6, 0.02f, -6)}) {  // the lone teleport, the ladder
        player->TeleportTo(at);
        Frames(3);
        EXPECT_NEAR(glm::distance(player->transform()->position(), at), 0, 0.1f);
        EXPECT_FALSE(player->IsVerticalMovementModule());
        EXPECT_FALSE(player->DisableMovement.Value());
    }
    player->TeleportTo({0, 0.02f, 0});
    Frames(3);
    EXPECT_NEAR(player->transform()->position().x, 10, 0.1f);
    EXPECT_EQ(ZoneOf(player), nullptr) << "B's own zone component says none";
    EXPECT_FALSE(player->DisableMovement.Value());
}

}  // namespace
