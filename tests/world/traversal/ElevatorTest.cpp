#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "player/units/UserUnit.h"
#include "tests/world/traversal/TraversalTestKit.h"
#include "world/traversal/ElevatorController.h"
#include "world/traversal/ElevatorTriggerZone.h"

namespace {

using namespace traversal_test;
using platform::GameObject;
using platform::Vector3;
using player_test::Who;

class ElevatorTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(0.02);
    }
    // An elevator with its cabin at the building's position and its entry zone over the cabin.
    static ElevatorController* MakeElevator(const std::string& name, const Vector3& at, LandscapeZoneConfig* zone,
                                            bool up) {
        ElevatorController* elevator = nullptr;
        MakeBuilding(name, at, zone, [&](GameObject* root) {
            elevator = AddPart<ElevatorController>(root);
            elevator->moveToUp = up;
            auto* cabin = GameObject::Create("Cabin");
            cabin->transform()->SetParent(root->transform(), false);
            cabin->transform()->SetLocalPosition({0, 0.1f, 0});
            elevator->movablePart = cabin->transform();
            auto* enter = AddPart<ElevatorTriggerZone>(root, {0, 0.9f, 0});
            auto* trigger = enter->gameObject()->AddComponent<platform::BoxCollider>();
            trigger->SetSize({1.2f, 1.6f, 1.2f});
            trigger->SetIsTrigger(true);
            elevator->elevatorEnterZone = enter;
        });
        return elevator;
    }
    void MakePair() {
        lower = MakeElevator("Lower", {0, 0, 0}, Zone(1), true);
        upper = MakeElevator("Upper", {8, 3, 0}, Zone(2), false);
        lower->exitElevator = upper;
        upper->exitElevator = lower;
        auto* deck = GameObject::Create("Deck");
        deck->transform()->SetPosition({8, 2.5f, 0});
        deck->AddComponent<platform::BoxCollider>()->SetSize({6, 1, 6});
    }

    platform::Engine engine;
    player_test::UpgradesFixture upgrades;
    GameObject* ground = player_test::MakeGround();
    ElevatorController* lower = nullptr;
    ElevatorController* upper = nullptr;
};

// A ride up with the defaults: the player is held, handed to the exit cabin 6 below its rest position (plus 0.2),
// in the exit building's zone, carried up at 3 a second without overshooting, and let go at the rest position.
TEST_F(ElevatorTest, RideUpCarriesThePlayerToTheExitAndLetsHimGo) {
    MakePair();
    PlayerMovement* player = MakeUnit(Who::Player, {0, 0.02f, -3}, Zone(1));
    Frames(2);
    player->TeleportTo({0, 0.02f, 0});
    Frames(2);  // no overlay in this world: the hand-over comes at once
    EXPECT_TRUE(player->DisableMovement.Value());
    EXPECT_FALSE(player->GetCharacterController()->enabled());
    ASSERT_TRUE(upper->IsMoving());
    EXPECT_FALSE(lower->IsMoving());
    EXPECT_EQ(ZoneOf(player), Zone(2));
    const float cabinStart = upper->movablePart->position().y;
    EXPECT_NEAR(cabinStart, 3.1f - 6, 0.13f);  // a frame or two into the ride
    EXPECT_NEAR(player->transform()->position().y - upper->movablePart->position().y, 0.2f, 1e-4f);

    float highest = -100;
    int frames = 0;
    for (; frames < 200 && upper->IsMoving(); ++frames) {
        Frames(1);
        highest = std::max(highest, upper->movablePart->position().y);
    }
    EXPECT_NEAR(frames * 0.02f, 2, 0.1f) << "6 at 3 a second";
    EXPECT_FLOAT_EQ(upper->movablePart->position().y, 3.1f);
    EXPECT_LE(highest, 3.1f);
    EXPECT_FALSE(player->DisableMovement.Value());
    EXPECT_TRUE(player->GetCharacterController()->enabled());
    EXPECT_NEAR(player->transform()->position().x, 8, 1e-3f);
}

// Rides that do not start: for a unit that is not the player, on a cabin that is riding, within half a second
// after a ride ended on it, or without an exit (logged).
TEST_F(ElevatorTest, RidesAreRefusedWhileBusyJustAfterAndWithoutExit) {
    MakePair();
    platform::LogCapture log;
    ElevatorController* lone = MakeElevator("Lone", {-8, 0, 0}, Zone(1), true);
    PlayerMovement* player = MakeUnit(Who::Player, {0, 0.02f, -3}, Zone(1));
    PlayerMovement* worker = MakeUnit(Who::Farmer, {0, 0.02f, -3}, Zone(1));
    Frames(2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Elevator Lone part has no exit elevator"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1) << "a paired one logs nothing";
    worker->TeleportTo({0, 0.02f, 0});
    Frames(3);
    EXPECT_FALSE(lower->IsMoving()) << "a worker does not ride";
    platform::DestroyImmediate(worker->gameObject());

    auto* unit = player->GetComponent<UserUnit>();
    lower->OnUnitEnter(unit);
    ASSERT_TRUE(upper->IsMoving());
    upper->OnUnitEnter(unit);  // riding: ignored
    for (int i = 0; i < 200 && upper->IsMoving(); ++i)
        Frames(1);
    Frames(2);
    EXPECT_FALSE(lower->IsMoving()) << "no ride back was started";
    EXPECT_NEAR(player->transform()->position().y, 3.3f, 0.05f);
    upper->OnUnitEnter(unit);
    EXPECT_FALSE(upper->IsMoving()) << "within half a second of the last ride";
    Frames(26);
    upper->OnUnitEnter(unit);
    EXPECT_TRUE(lower->IsMoving()) << "a ride down, handed to the lower cabin";
    for (int i = 0; i < 300 && (upper->IsMoving() || lower->IsMoving()); ++i)
        Frames(1);
    EXPECT_EQ(ZoneOf(player), Zone(1));

    lone->OnUnitEnter(unit);
    EXPECT_FALSE(lone->IsMoving());
    EXPECT_FALSE(player->DisableMovement.Value());
}

}  // namespace
