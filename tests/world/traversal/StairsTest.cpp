#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "tests/world/traversal/TraversalTestKit.h"
#include "world/traversal/Stairs.h"
#include "world/traversal/StairsComponent.h"

namespace {

using namespace traversal_test;
using platform::GameObject;
using platform::Vector3;
using player_test::Who;

class StairsTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(0.02);
    }
    // A ladder 3 high and `depth` deep against a wall at z = 0.5 (the stairs' mesh box is their own), its bottom end
    // exiting to zone 1 and its top end to zone 2.
    Stairs* MakeStairs(float depth = 0.5f, bool withEnds = true) {
        Stairs* stairs = nullptr;
        MakeBuilding("Stairs", {0, 0, 0}, Zone(1), [&](GameObject* root) {
            GameObject* top = GameObject::Create("Top");
            top->transform()->SetParent(root->transform(), false);
            top->transform()->SetLocalPosition({0, 3, 0.5f - depth});
            GameObject* bottom = GameObject::Create("Bottom");
            bottom->transform()->SetParent(root->transform(), false);
            bottom->transform()->SetLocalPosition({0, 0, -0.5f});
            if (withEnds) {
                top->AddComponent<StairsComponent>()->onExitLandscapeZone = Zone(2);
                bottom->AddComponent<StairsComponent>()->onExitLandscapeZone = Zone(1);
            }
            auto* ladder = GameObject::Create("Ladder");
            ladder->transform()->SetParent(root->transform(), false);
            ladder->transform()->SetLocalPosition({0, 1.5f, 0.5f - depth / 2});
            ladder->transform()->SetLocalScale({1.4f, 3, 1});
            ladder->AddComponent<platform::MeshFilter>()->primitive = "Cube";
            ladder->AddComponent<platform::BoxCollider>();  // replaced by the stairs' own trigger
            stairs = ladder->AddComponent<Stairs>();
            stairs->topTransform = top->transform();
            stairs->bottomTransform = bottom->transform();
        });
        return stairs;
    }

    platform::Engine engine;
    player_test::UpgradesFixture upgrades;
    GameObject* ground = player_test::MakeGround();
};

// The trigger: the mesh box, higher by the offset at both ends and 0.3 deeper, in world units; the depth as it was.
TEST_F(StairsTest, TriggerFitsTheMeshWithMargins) {
    auto* go = GameObject::Create("Deep");
    go->SetActive(false);
    go->AddComponent<platform::MeshFilter>()->primitive = "Cube";
    go->transform()->SetLocalScale({1, 1, 2});  // a mesh box 2 deep
    go->AddComponent<platform::BoxCollider>()->SetSize({5, 5, 5});
    Stairs* deep = go->AddComponent<Stairs>();
    go->SetActive(true);
    auto boxes = go->GetComponents<platform::BoxCollider>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0]->isTrigger());
    const platform::Bounds b = boxes[0]->bounds();
    EXPECT_NEAR(b.size().z, 2.3f, 1e-4f);
    EXPECT_NEAR(b.size().y, 2, 1e-4f);
    EXPECT_NEAR(b.center.y, 0.5f, 1e-4f);
    EXPECT_NEAR(deep->StairSizeZ(), 2, 1e-5f);
}

// Through the trigger: a unit that may climb starts at once, one that may not waits; waiting units start one a
// frame once allowed; units without movement or states are ignored.
TEST_F(StairsTest, AllowedUnitsClimbAndOthersWaitUntilAllowed) {
    MakeStairs();
    PlayerMovement* player = MakeUnit(Who::Player, {0, 0.02f, -2}, Zone(1));
    PlayerMovement* worker1 = MakeUnit(Who::Farmer, {1.5f, 0.02f, -2}, Zone(1));
    PlayerMovement* worker2 = MakeUnit(Who::Farmer, {-1.5f, 0.02f, -2}, Zone(1));
    PlayerMovement* stranger = player_test::MakeCharacter(Who::Other, {3, 0.02f, -2});  // no states
    auto* states1 = worker1->GetComponent<UnitMovementStatesController>();
    auto* states2 = worker2->GetComponent<UnitMovementStatesController>();
    states1->SetAllowStairsClimbState(false);
    states2->SetAllowStairsClimbState(false);
    Frames(2);
    for (PlayerMovement* m : {player, worker1, worker2}) {
        const Vector3 p = m->transform()->position();
        m->TeleportTo({glm::clamp(p.x, -0.4f, 0.4f), 0.02f, 0.05f});
    }
    stranger->TeleportTo({0.3f, 0.02f, 0.05f});
    Frames(2);
    EXPECT_TRUE(player->IsVerticalMovementModule());
    EXPECT_TRUE(player->GetComponent<UnitMovementStatesController>()->IsClimb());
    EXPECT_FALSE(stranger->IsVerticalMovementModule());
    auto* stairs = platform::Scene::FindObjectOfType<Stairs>();
    ASSERT_EQ(stairs->WaitingUnits().size(), 2u);
    EXPECT_FALSE(worker1->IsVerticalMovementModule());

    states1->SetAllowStairsClimbState(true);
    states2->SetAllowStairsClimbState(true);
    Frames(1);
    EXPECT_EQ(worker1->IsVerticalMovementModule() + worker2->IsVerticalMovementModule(), 1) << "one a frame";
    Frames(1);
    EXPECT_TRUE(worker1->IsVerticalMovementModule());
    EXPECT_TRUE(worker2->IsVerticalMovementModule());
    EXPECT_TRUE(stairs->WaitingUnits().empty());
}

// Two climbers pass through each other; when a climb ends, their collision is back on and both slots are free.
// The climb up ends in the top end's zone.
TEST_F(StairsTest, ClimbersDoNotCollideUntilAClimbEnds) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 1.5f, 1});
    wall->AddComponent<platform::BoxCollider>()->SetSize({6, 3, 1});
    auto* terrace = GameObject::Create("Terrace");
    terrace->transform()->SetPosition({0, 1.5f, 4});
    terrace->AddComponent<platform::BoxCollider>()->SetSize({6, 3, 6});
    MakeStairs();
    PlayerMovement* a = MakeUnit(Who::Player, {-0.3f, 0.02f, -2}, Zone(1));
    PlayerMovement* b = MakeUnit(Who::Farmer, {0.3f, 0.02f, -2}, Zone(1));
    Frames(2);
    a->TeleportTo({-0.3f, 0.02f, 0.05f});
    b->TeleportTo({0.3f, 0.02f, 0.05f});
    Frames(2);
    ASSERT_TRUE(a->IsVerticalMovementModule());
    ASSERT_TRUE(b->IsVerticalMovementModule());
    auto* ca = a->GetCharacterController();
    auto* cb = b->GetCharacterController();
    EXPECT_TRUE(platform::Physics::GetIgnoreCollision(ca, cb));

    a->SetInputDirection({0, 1, 0});
    for (int i = 0; i < 300 && a->IsVerticalMovementModule(); ++i)
        Frames(1);
    EXPECT_FALSE(a->IsVerticalMovementModule());
    EXPECT_GT(a->transform()->position().y, 2.9f);
    EXPECT_EQ(ZoneOf(a), Zone(2));
    EXPECT_FALSE(platform::Physics::GetIgnoreCollision(ca, cb));
    EXPECT_FALSE(a->GetComponent<UnitMovementStatesController>()->IsClimb());
}

// Which end leads where: nearer the bottom leads to the top, equally near counts as the top, and a zone-change
// ban at either end gives nothing.
TEST_F(StairsTest, StairInfoPointsAtTheFarEnd) {
    Stairs* stairs = MakeStairs(0.5f);
    const Vector3 top = stairs->TopTransform()->position();
    const Vector3 bottom = stairs->BottomTransform()->position();
    struct Case {
        const char* name;
        Vector3 point;
        LandscapeZoneConfig* closest;
        platform::Transform* anchor;
        float direction;
    };
    for (Case k : {Case{"below", bottom + Vector3(0, 0, -2), Zone(1), stairs->TopTransform(), 1},
                   Case{"above", top + Vector3(0, 0, 2), Zone(2), stairs->BottomTransform(), -1},
                   Case{"halfway", (top + bottom) * 0.5f, Zone(2), stairs->BottomTransform(), -1}}) {
        auto info = stairs->GetStairInfoResult(k.point);
        ASSERT_TRUE(info.has_value()) << k.name;
        EXPECT_EQ(info->ClosestConfig, k.closest) << k.name;
        EXPECT_EQ(info->DistantConfig, k.closest == Zone(1) ? Zone(2) : Zone(1)) << k.name;
        EXPECT_EQ(info->ClosestAnchor, k.anchor) << k.name;
        EXPECT_EQ(info->MovementDirection, Vector3(0, k.direction, 0)) << k.name;
    }
    stairs->TopStairsComponent()->SetForbidChangeZone(true);
    EXPECT_FALSE(stairs->GetStairInfoResult(bottom).has_value());
}

// Stairs without ends log an error and never take a unit on, so no one is left climbing toward nowhere.
TEST_F(StairsTest, StairsWithoutEndsAreInert) {
    platform::LogCapture log;
    Stairs* stairs = MakeStairs(0.5f, false);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Stairs Ladder have no ends"));
    EXPECT_FALSE(stairs->GetStairInfoResult(Vector3(0)).has_value());
    PlayerMovement* player = MakeUnit(Who::Player, {0, 0.02f, -2}, Zone(1));
    Frames(2);
    player->TeleportTo({0, 0.02f, 0.05f});
    Frames(3);
    EXPECT_FALSE(player->IsVerticalMovementModule());
    EXPECT_EQ(ZoneOf(player), Zone(1));
}

}  // namespace
