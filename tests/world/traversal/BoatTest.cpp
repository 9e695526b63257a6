#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshBoxSource.h"
#include "platform/physics/SphereCollider.h"
#include "tests/world/traversal/TraversalTestKit.h"
#include "world/traversal/BoatController.h"

namespace {

using namespace traversal_test;
using platform::GameObject;
using platform::Vector3;
using player_test::Who;

constexpr int SHORE_LAYER = 4;

// Water along -x of a shore at x 0: a stone wall from x -0.4 to 0, 1.5 high, on the shore layer, in zone 2, and land
// to walk on beyond it. A boat of zone 1 floats at x -6.
class BoatTest : public TraversalTest {
protected:
    void SetUp() override {
        player_test::MakeGround({-10, 0, 0}, {20, 1, 20});  // the water's floor
        auto* land = player_test::MakeGround({10, 0, 0}, {20, 1, 20});
        land->AddComponent<platform::NavMeshBoxSource>()->size = {20, 1, 20};
        auto* kerb = GameObject::Create("Kerb");
        kerb->SetLayer(SHORE_LAYER);
        kerb->transform()->SetPosition({-0.2f, 0, 0});
        kerb->AddComponent<platform::BoxCollider>()->SetSize({0.4f, 3, 20});
        kerb->AddComponent<InLandscapeZoneObject>()->landscapeZoneConfig = Zone(2);
        shore = kerb->GetComponent<platform::BoxCollider>();
    }
    BoatController* MakeBoat(bool withShore = true) {
        BoatController* made = nullptr;
        MakeBuilding("Boat", {-6, 0, 0}, Zone(1), [&](GameObject* root) {
            made = AddPart<BoatController>(root);
            auto* trigger = made->gameObject()->AddComponent<platform::SphereCollider>();
            trigger->SetIsTrigger(true);
            trigger->SetRadius(2);
            made->selfCollider = trigger;
            auto* look = GameObject::Create("Boat Look");
            look->transform()->SetParent(made->transform(), false);
            made->objectVisual = look;
            made->waterObstacleLayer = 1 << SHORE_LAYER;
            if (withShore) made->shores.emplace_back(shore);
        });
        Frames(1);
        return made;
    }
    // The player steps up to the boat and presses its button.
    PlayerMovement* Board(BoatController* boat) {
        PlayerMovement* player = MakeUnit(Who::Player, {-6, 0.02f, 2.5f}, Zone(1));
        Frames(1);
        boat->OnTriggerEnter(player->GetCharacterController());
        boat->Mount();
        Frames(3);
        return player;
    }
    void PastCoolDown() { Frames(static_cast<int>(BoatController::COOL_DOWN / DT) + 2); }

    player_test::UpgradesFixture upgrades;
    platform::BoxCollider* shore = nullptr;
};

TEST_F(BoatTest, MountSeatsThePlayerInBoatModeAndHidesTheBoat) {
    BoatController* boat = MakeBoat();
    EXPECT_NEAR(boat->transform()->position().y, 0.35f, 0.01f) << "afloat on the water";
    EXPECT_EQ(boat->MountButton(), nullptr) << "no widget panel in the scene";
    PlayerMovement* player = Board(boat);
    EXPECT_TRUE(boat->IsMounted());
    EXPECT_TRUE(player->OnBoat());
    EXPECT_FALSE(boat->enabled());
    EXPECT_FALSE(boat->objectVisual->activeSelf());
    EXPECT_NEAR(player->transform()->position().x, -6, 0.05f);
    EXPECT_NEAR(player->transform()->position().z, 0, 0.05f);
}

// Each change starts a cool-down: a second press does nothing, and so does letting go at once by the shore.
TEST_F(BoatTest, CoolDownRefusesALandingRightAfterMounting) {
    BoatController* boat = MakeBoat();
    PlayerMovement* player = Board(boat);
    boat->Mount();
    boat->TryUnmount({-2, 0, 0});
    EXPECT_TRUE(boat->IsMounted());
    EXPECT_TRUE(player->OnBoat());
}

// Letting go at a distance from the shore's water face: only a near shore lands the player, 0.4 behind its
// land-side face, at his own height, in the zone of the shore's land; the boat stays where he left the water.
TEST_F(BoatTest, LandsOnlyNearAShore) {
    struct Case {
        float fromFace;
        bool lands;
    };
    for (const Case c : {Case{3, false}, Case{2, true}, Case{1, true}}) {
        SCOPED_TRACE(c.fromFace);
        BoatController* boat = MakeBoat();
        PlayerMovement* player = Board(boat);
        PastCoolDown();
        const Vector3 at{-0.4f - c.fromFace, 0.02f, 0};
        player->TeleportTo(at);
        Frames(2);
        boat->TryUnmount(at);
        EXPECT_EQ(boat->IsMounted(), !c.lands);
        EXPECT_EQ(player->OnBoat(), !c.lands);
        if (c.lands) {
            Frames(2);
            const Vector3 landed = player->transform()->position();
            EXPECT_NEAR(landed.x, 0.4f, 0.05f);
            EXPECT_NEAR(landed.z, 0, 0.05f);
            EXPECT_EQ(ZoneOf(player), Zone(2));
            EXPECT_NEAR(boat->transform()->position().x, at.x, 0.1f);
            EXPECT_NEAR(boat->transform()->position().y, 0.35f, 0.01f);
            EXPECT_TRUE(boat->objectVisual->activeSelf());
            EXPECT_TRUE(boat->enabled());
        } else {
            EXPECT_EQ(ZoneOf(player), Zone(1));
        }
        platform::Destroy(player->gameObject());
        platform::Destroy(boat->GetComponentInParent<Building>()->gameObject());
        Frames(1);
    }
}

// Letting go already over walkable ground is reported, lands the player where he is and sends the boat back.
TEST_F(BoatTest, LettingGoOverLandIsReportedAndSendsTheBoatBack) {
    BoatController* boat = MakeBoat();
    PlayerMovement* player = Board(boat);
    PastCoolDown();
    platform::LogCapture log;
    boat->TryUnmount({3, 0.02f, 0});
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Error while unmouting!"));
    EXPECT_FALSE(boat->IsMounted());
    EXPECT_FALSE(player->OnBoat());
    EXPECT_EQ(boat->transform()->position(), boat->BoatStartPosition());
}

// A boat with no shore to land at is reported and takes nobody: the player keeps walking.
TEST_F(BoatTest, ABoatWithoutAShoreIsInert) {
    platform::LogCapture log;
    BoatController* boat = MakeBoat(false);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "has no shore"));
    EXPECT_TRUE(boat->Inert());
    PlayerMovement* player = Board(boat);
    EXPECT_FALSE(boat->IsMounted());
    EXPECT_FALSE(player->OnBoat());
    EXPECT_TRUE(boat->ShoreZones().empty());
}

// Taken away under a sailing player, the boat gives him his walking back.
TEST_F(BoatTest, ABoatDestroyedUnderThePlayerGivesHimHisWalkingBack) {
    BoatController* boat = MakeBoat();
    PlayerMovement* player = Board(boat);
    platform::Destroy(boat->GetComponentInParent<Building>()->gameObject());
    Frames(1);
    EXPECT_FALSE(player->OnBoat());
}

}  // namespace
