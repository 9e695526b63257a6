#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "tests/world/traversal/TraversalTestKit.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"
#include "world/traversal/BungieController.h"
#include "world/traversal/BungiePart.h"
#include "world/traversal/RolledBungiePart.h"

#include <vector>

namespace {

using namespace traversal_test;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;
using player_test::Who;

// A rope ride along +x in a building of zone 1, ending in zone 2: boarding at x 0 lands at x 9; the far end at
// x 10, when it takes riders, lands them at x 1.
class BungieTest : public TraversalTest {
protected:
    static Transform* Point(GameObject* parent, const Vector3& world) {
        auto* go = GameObject::Create("Point");
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetPosition(world);
        return go->transform();
    }
    static BungiePart* End(GameObject* root, float x, float to, bool use) {
        auto* part = AddPart<BungiePart>(root, {x, 0, 0});
        auto* trigger = part->gameObject()->AddComponent<platform::BoxCollider>();
        trigger->SetCenter({0, 1, 0});
        trigger->SetIsTrigger(true);
        part->use = use;
        part->startTransform = Point(part->gameObject(), {x, 0.02f, 0});
        part->finishTransform = Point(part->gameObject(), {to, 0.02f, 0});
        part->climbOffPosition = Point(part->gameObject(), {to + (to > x ? 1.0f : -1.0f), 0.02f, 0});
        return part;
    }
    BungieController* MakeRide(bool exitUse = false, bool exitInverse = false, bool twoEnds = true) {
        BungieController* ride = nullptr;
        MakeBuilding("Ride", {0, 0, 0}, Zone(1), [&](GameObject* root) {
            ride = AddPart<BungieController>(root);
            ride->exitZoneConfig = Zone(2);
            BungiePart* start = End(root, 0, 8, true);
            start->bungie = ride;
            ride->startBungie = start;
            if (!twoEnds) return;
            BungiePart* exit = End(root, 10, 2, exitUse);
            exit->inverse = exitInverse;
            exit->bungie = ride;
            ride->exitBungie = exit;
        });
        return ride;
    }
    static PlayerMovement* Rider(Who who, float x = -3) {
        PlayerMovement* m = MakeUnit(who, {x, 0.02f, 0}, Zone(1));
        m->GetComponent<UnitMovementStatesController>()->allowBungie = true;
        return m;
    }
    static bool Held(PlayerMovement* m) { return m->DisableMovement.Value(); }

    player_test::UpgradesFixture upgrades;
    GameObject* ground = player_test::MakeGround();
};

// Only a unit whose states allow the rope rides boards. A rider is held with his capsule off for the climb, the
// slide (8 at 3 a second) and the climb off, then lands past the far end in the exit zone and walks again.
TEST_F(BungieTest, OnlyUnitsAllowedToRideAreCarriedToTheExitZone) {
    struct Case {
        const char* name;
        bool withStates;
        bool allow;
        bool rides;
    };
    for (Case k : {Case{"allowed", true, true, true}, Case{"forbidden", true, false, false},
                   Case{"no states", false, false, false}}) {
        BungieController* ride = MakeRide();
        PlayerMovement* unit = player_test::MakeCharacter(Who::Player, {-3, 0.02f, 0});
        unit->gameObject()->AddComponent<InLandscapeZoneCharacter>()->landscapeZoneConfig = Zone(1);
        if (k.withStates) unit->gameObject()->AddComponent<UnitMovementStatesController>()->allowBungie = k.allow;
        Frames(2);
        unit->TeleportTo({0, 0.02f, 0});
        Frames(3);
        EXPECT_EQ(Held(unit), k.rides) << k.name;
        if (k.rides) {
            EXPECT_FALSE(unit->GetCharacterController()->enabled()) << k.name;
            int frames = 0;
            while (Held(unit) && frames < 400) {
                engine.Step(DT);
                ++frames;
            }
            EXPECT_GT(frames * DT, 8 / 3.0f) << k.name;
            EXPECT_LT(frames * DT, 8 / 3.0f + 1) << k.name;
            EXPECT_NEAR(glm::distance(unit->transform()->position(), Vector3(9, 0.02f, 0)), 0, 0.05f) << k.name;
            EXPECT_EQ(ZoneOf(unit), Zone(2)) << k.name;
            EXPECT_TRUE(unit->GetCharacterController()->enabled()) << k.name;
            EXPECT_FALSE(unit->DisableUpdates.Value()) << k.name;
        } else {
            EXPECT_EQ(ZoneOf(unit), Zone(1)) << k.name;
        }
        for (GameObject* go : {ride->Building()->gameObject(), unit->gameObject()})
            platform::DestroyImmediate(go);
    }
}

// The zones the ride joins and the boarding point to lead a character to: a one-way ride has one entry and always
// leads to its start; a two-way one leads to the end on the character's side, and its inverse end lands riders in
// the building's own zone.
TEST_F(BungieTest, ZonesAnchorsAndTheInverseEnd) {
    BungieController* oneWay = MakeRide(false);
    ASSERT_EQ(oneWay->Zones().size(), 1u);
    EXPECT_EQ(oneWay->Zones()[0].InZone, Zone(1));
    EXPECT_EQ(oneWay->Zones()[0].OutZone, Zone(2));
    for (int zone : {1, 2})
        EXPECT_EQ(oneWay->GetClosestAnchor(Zone(zone)), oneWay->startBungie->StartTransform()) << zone;
    platform::DestroyImmediate(oneWay->Building()->gameObject());

    BungieController* twoWay = MakeRide(true, true);
    ASSERT_EQ(twoWay->Zones().size(), 2u);
    EXPECT_EQ(twoWay->Zones()[1].InZone, Zone(2));
    EXPECT_EQ(twoWay->Zones()[1].OutZone, Zone(1));
    EXPECT_EQ(twoWay->GetClosestAnchor(Zone(1)), twoWay->startBungie->StartTransform());
    EXPECT_EQ(twoWay->GetClosestAnchor(Zone(2)), twoWay->exitBungie->StartTransform());

    PlayerMovement* unit = Rider(Who::Farmer, 13);
    unit->GetComponent<InLandscapeZoneCharacter>()->landscapeZoneConfig = Zone(2);
    Frames(2);
    unit->TeleportTo({10, 0.02f, 0});
    Frames(3);
    ASSERT_TRUE(Held(unit));
    ASSERT_TRUE(FramesUntil([&] { return !Held(unit); }, 400));
    EXPECT_NEAR(unit->transform()->position().x, 1, 0.05f);
    EXPECT_EQ(ZoneOf(unit), Zone(1));
}

// A rider is not taken again until half a second after he was let go.
TEST_F(BungieTest, ARiderIsIgnoredForHalfASecondAfterRelease) {
    MakeRide(true);
    PlayerMovement* unit = Rider(Who::Player);
    Frames(2);
    unit->TeleportTo({0, 0.02f, 0});
    Frames(3);
    ASSERT_TRUE(FramesUntil([&] { return !Held(unit); }, 400));
    unit->TeleportTo({10, 0.02f, 0});  // into the far end at once
    Frames(5);
    EXPECT_FALSE(Held(unit)) << "ignored";
    unit->TeleportTo({13, 0.02f, 0});
    Frames(30);
    unit->TeleportTo({10, 0.02f, 0});
    Frames(3);
    EXPECT_TRUE(Held(unit)) << "taken again after the half second";
}

// Three riders at once on a ride of two pulleys: a third pulley is made, and later rides reuse the three.
TEST_F(BungieTest, AThirdPulleyIsMadeForAThirdRiderAndReused) {
    BungieController* ride = MakeRide();
    for (int i = 0; i < 2; ++i) {
        auto* go = GameObject::Create("Pulley");
        go->transform()->SetParent(ride->transform(), false);
        ride->rolledParts.emplace_back(go->AddComponent<RolledBungiePart>());
    }
    std::vector<PlayerMovement*> units;
    for (int i = 0; i < 3; ++i)
        units.push_back(Rider(Who::Farmer, -3.0f - i));
    auto boardAll = [&](const char* when) {
        for (PlayerMovement* u : units)
            u->TeleportTo({0, 0.02f, 0});
        Frames(3);
        for (PlayerMovement* u : units)
            EXPECT_TRUE(Held(u)) << when;
        EXPECT_EQ(ride->rolledParts.size(), 3u) << when;
    };
    Frames(2);
    boardAll("first rides");
    ASSERT_TRUE(FramesUntil([&] { return !Held(units[0]) && !Held(units[1]) && !Held(units[2]); }, 400));
    Frames(30);
    boardAll("later rides");
}

// The look is the one of the ride's type, the first one when no look has that type, none without looks.
TEST_F(BungieTest, TheLookIsTheOneOfTheRidesType) {
    BungieController* ride = MakeRide();
    EXPECT_EQ(ride->GetBungieVisual(), nullptr);
    ride->visuals = {BungieVisual{BungieType::Iron}, BungieVisual{BungieType::Wooden}};
    ride->bungieType = BungieType::Wooden;
    EXPECT_EQ(ride->GetBungieVisual(), &ride->visuals[1]);
    ride->visuals.erase(ride->visuals.begin() + 1);
    EXPECT_EQ(ride->GetBungieVisual(), &ride->visuals[0]);
}

// The pulley's sparks and the sliding loop are the player's alone: a farm worker rides in silence; the player's
// slide starts both, and its end stops them and plays the end sound.
TEST_F(BungieTest, OnlyThePlayerGetsSparksAndTheSlidingSound) {
    SoundEventConfig loop, stop;
    for (Who who : {Who::Farmer, Who::Player}) {
        const char* name = who == Who::Player ? "player" : "farm worker";
        BungieController* ride = MakeRide();
        auto* go = GameObject::Create("Pulley");
        go->transform()->SetParent(ride->transform(), false);
        RolledBungiePart* pulley = go->AddComponent<RolledBungiePart>();
        auto* sparksObject = GameObject::Create("Sparks");
        sparksObject->transform()->SetParent(go->transform(), false);
        auto* sparks = sparksObject->AddComponent<platform::ParticleSystem>();
        sparks->Stop();
        pulley->bungieSparks.emplace_back(sparks);
        ride->rolledParts.emplace_back(pulley);
        ride->soundReceiver = ride->gameObject()->AddComponent<SoundEventReceiver>();
        ride->soundLoop = &loop;
        ride->stopSound = &stop;
        PlayerMovement* unit = Rider(who);
        Frames(2);
        unit->TeleportTo({0, 0.02f, 0});
        Frames(3);
        ASSERT_TRUE(FramesUntil([&] { return pulley->ActiveState() && unit->transform()->position().x > 1; }, 200))
            << name;
        const bool player = who == Who::Player;
        EXPECT_EQ(sparks->isPlaying(), player) << name;
        EXPECT_EQ(ride->soundReceiver->Active(), player ? &loop : nullptr) << name;
        ASSERT_TRUE(FramesUntil([&] { return !pulley->ActiveState(); }, 400)) << name;
        EXPECT_FALSE(sparks->isPlaying()) << name;
        EXPECT_EQ(ride->soundReceiver->Active(), player ? &stop : nullptr) << name;
        for (GameObject* g : {ride->Building()->gameObject(), unit->gameObject()})
            platform::DestroyImmediate(g);
    }
}

// A ride with one end logs its error and takes nobody; a ride switched off mid-way lets its rider go where he is.
TEST_F(BungieTest, OneEndIsInertAndASwitchedOffRideHoldsNoLock) {
    platform::LogCapture log;
    BungieController* broken = MakeRide(false, false, false);
    PlayerMovement* unit = Rider(Who::Player);
    Frames(2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Rope ride Ride part has only one end"));
    unit->TeleportTo({0, 0.02f, 0});
    Frames(3);
    EXPECT_FALSE(Held(unit));
    platform::DestroyImmediate(broken->Building()->gameObject());

    BungieController* ride = MakeRide();
    unit->TeleportTo({-3, 0.02f, 0});
    Frames(2);
    unit->TeleportTo({0, 0.02f, 0});
    Frames(40);
    ASSERT_TRUE(Held(unit));
    ride->Building()->gameObject()->SetActive(false);
    EXPECT_FALSE(Held(unit));
    EXPECT_FALSE(unit->DisableUpdates.Value());
    EXPECT_TRUE(unit->GetCharacterController()->enabled());
    const Vector3 at = unit->transform()->position();
    Frames(20);
    EXPECT_LT(std::abs(unit->transform()->position().x - at.x), 0.05f) << "no tween goes on moving him";
    EXPECT_EQ(ZoneOf(unit), Zone(1));
}

}  // namespace
