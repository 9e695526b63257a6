#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameMainCamera.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "player/units/CharacterAnimatorController.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UnitMovementStatesController.h"
#include "ui/FadeUI.h"
#include "ui/panels/BackPackPanel.h"
#include "ui/sound/SoundEventReceiver.h"
#include "world/cameras/CameraZone.h"
#include "world/cameras/RotationCamera.h"
#include "world/environment/AmbientController.h"
#include "world/environment/CameraWeatherFxController.h"
#include "world/environment/EnvironmentConfig.h"
#include "world/environment/EnvironmentController.h"
#include "world/routing/LandscapeZonesAnchorSearcher.h"
#include "world/traversal/BoatController.h"
#include "world/traversal/BungieController.h"
#include "world/traversal/BungiePart.h"
#include "world/traversal/ElevatorController.h"
#include "world/traversal/RolledBungiePart.h"
#include "world/traversal/SledHill.h"
#include "world/traversal/Teleport.h"
#include "world/traversal/VehiclesMountButton.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::Vector3;

// The test level of two terraces as the game starts it with --scene Terraces: the player walks with the keys
// into each connector and comes out on the other terrace, in its zone, with its look.
class TerracesSceneTest : public LevelRoad {
protected:
    bool StartTerraces() { return StartGame("Terraces"); }
    static LandscapeZoneConfig* Zone(const char* name) {
        return platform::Resources::Load<LandscapeZoneConfig>(std::string("Configs/Landscape/") + name);
    }
    static EnvironmentConfig* Look(const char* name) {
        return platform::Resources::Load<EnvironmentConfig>(std::string("Configs/Environment/") + name);
    }
    static LandscapeZoneConfig* PlayerZone() {
        return Player()->GetComponent<LandscapeZoneObjectBase>()->CurrentLandscapeZone();
    }
    static EnvironmentConfig* CurrentLook() { return EnvironmentController::Instance()->CurrentEnvironmentConfig(); }
    // Keys held toward the point until the player is there or the condition holds.
    template <class P>
    bool WalkUntil(const Vector3& to, P done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                pilot.Release();
                return true;
            }
            pilot.Steer(PlayerPosition(), to, 0.1f);
            engine.Step(DT);
        }
        pilot.Release();
        return done();
    }
    static bool Held() { return Player()->PlayerMovement()->DisableMovement.Value(); }
    // Up by the teleport, then along the snowfield into the rope ride's top end.
    bool BoardTheRopeRide() {
        Steps(20, DT);
        if (!WalkUntil({6, 0, -3}, Held) || !StepUntil([] { return !Held(); }, 200)) return false;
        Steps(30, DT);
        return WalkUntil({-9, 3, 9}, Held, 900);
    }
    static CameraZone* TheCameraZone() { return platform::Scene::FindObjectOfType<CameraZone>(); }
    static bool Sitting() {
        auto* animator = Player()->GetComponent<CharacterAnimatorController>();
        return animator && animator->Sit();
    }
    static bool OnSled() { return Player()->PlayerMovement()->DisableUpdates.Value(); }
    // Into a way of the sled hill, held on the sled to its end and let go at its finish.
    bool SledFrom(const Vector3& trigger, bool& sat) {
        if (!WalkUntil(trigger, OnSled, 900)) return false;
        sat = false;
        for (int i = 0; i < 300 && OnSled(); ++i) {
            engine.Step(DT);
            sat = sat || Sitting();
        }
        return !OnSled();
    }
    static BoatController* TheBoat() { return platform::Scene::FindObjectOfType<BoatController>(true); }
    static bool Sailing() { return Player()->PlayerMovement()->OnBoat(); }
    static bool ButtonUp() {
        VehiclesMountButton* button = TheBoat()->MountButton();
        return button && button->selfGroup->interactable && button->selfGroup->alpha() > 0.99f;
    }
    // Up to the shore by the boat, its button faded in, and the button pressed.
    bool BoardTheBoatFrom(const Vector3& shore) {
        if (!WalkUntil(
                shore, [&] { return glm::distance(PlayerPosition(), shore) < 0.3f; }, 900))
            return false;
        if (!StepUntil(ButtonUp, 40)) return false;
        Tap(TheBoat()->MountButton(), "Button");
        return StepUntil(Sailing, 10);
    }
    // Keys held along x until the player is past the mark, then let go.
    bool SailTo(float x) {
        const float from = PlayerPosition().x;
        return WalkUntil(
            {x + (x > from ? 5.0f : -5.0f), 0, -6},
            [&] { return x > from ? PlayerPosition().x > x : PlayerPosition().x < x; }, 600);
    }
};

TEST_F(TerracesSceneTest, PlayerStartsInTheLowerZoneWithItsLook) {
    ASSERT_TRUE(StartTerraces());
    auto* states = Player()->GetComponent<UnitMovementStatesController>();
    ASSERT_NE(states, nullptr);
    EXPECT_TRUE(states->AllowTeleport());
    EXPECT_TRUE(states->AllowStairsClimb());
    EXPECT_EQ(PlayerZone(), Zone("TerracesLower"));
    ASSERT_NE(EnvironmentController::Instance(), nullptr);
    EXPECT_EQ(CurrentLook(), Look("TerracesLower"));
    auto* weather = platform::Scene::FindObjectOfType<CameraWeatherFxController>();
    ASSERT_NE(weather, nullptr);
    ASSERT_NE(weather->CurrentParticle(), nullptr);
    EXPECT_EQ(weather->CurrentParticle()->Name().rfind("Rain", 0), 0u);
    auto* ambient = AmbientController::Instance();
    ASSERT_NE(ambient, nullptr);
    ASSERT_NE(ambient->audioSource->clip(), nullptr);
    EXPECT_TRUE(ambient->audioSource->isPlaying());
    EXPECT_NE(ambient->audioSource->outputAudioMixerGroup(), nullptr) << "follows the sound switch";

    // Bots and quests are led over the connectors: from the lower zone to the upper one, the first connector in
    // the scene that joins them directly is the lower teleport.
    LandscapeZonesAnchorSearcher searcher;
    EXPECT_EQ(searcher.Buildings().size(), 8u);
    auto* target = platform::GameObject::Create("Target");
    platform::Transform* lead = searcher.GetClosestTransformToPlayer(target->transform(), Zone("TerracesUpper"));
    ASSERT_NE(lead, nullptr);
    EXPECT_EQ(lead->gameObject()->Name(), "Lower Teleport");
}

// Into the lower teleport: held behind the fade, then out at the upper one, in the upper zone, with the upper look
// (snow, wind) and its fog fading in over its time.
TEST_F(TerracesSceneTest, TeleportCarriesThePlayerUpAndSwitchesTheLook) {
    ASSERT_TRUE(StartTerraces());
    Steps(20, DT);
    ASSERT_TRUE(WalkUntil({6, 0, -3}, Held));
    EXPECT_EQ(PlayerZone(), Zone("TerracesLower")) << "still here behind the fade";
    ASSERT_TRUE(StepUntil([] { return !Held(); }, 200));
    const Vector3 at = PlayerPosition();
    EXPECT_NEAR(at.x, 6, 0.1f);
    EXPECT_NEAR(at.z, 5.5f, 0.1f);
    EXPECT_GT(at.y, 2.9f);
    EXPECT_EQ(PlayerZone(), Zone("TerracesUpper"));
    InGameMainCamera* camera = InGameContext::Current()->InGameMainCamera();
    EXPECT_LT(glm::distance(camera->transform()->position(), at + camera->followOffset), 0.5f) << "jumped with him";
    EnvironmentConfig* upper = Look("TerracesUpper");
    EXPECT_EQ(CurrentLook(), upper);
    EXPECT_EQ(
        platform::Scene::FindObjectOfType<CameraWeatherFxController>()->CurrentParticle()->Name().rfind("Snow", 0), 0u);
    EXPECT_TRUE(EnvironmentController::Instance()->IsFogFading());
    Steps(static_cast<int>(upper->FogLerpTime / DT) + 2, DT);
    EXPECT_FALSE(EnvironmentController::Instance()->IsFogFading());
    EXPECT_EQ(platform::RenderSettings::Current().fogEndDistance, upper->FogEndDistance);
}

// An advertisement closing takes the fade overlay away before it calls back: the player is moved all the same.
TEST_F(TerracesSceneTest, TeleportMovesThePlayerEvenWhenTheOverlayIsTakenAway) {
    ASSERT_TRUE(StartTerraces());
    Steps(20, DT);
    ASSERT_TRUE(WalkUntil({6, 0, -3}, Held));
    Game::FadeUI()->Deactivate();
    int frames = 0;
    while (Held() && frames < 200) {
        engine.Step(DT);
        ++frames;
    }
    EXPECT_FALSE(Held());
    EXPECT_GT(frames * DT, 2.0) << "no call back came";
    EXPECT_LT(frames * DT, 2.6) << "within the grace time";
    EXPECT_EQ(PlayerZone(), Zone("TerracesUpper"));
    EXPECT_NEAR(PlayerPosition().z, 5.5f, 0.1f);
}

// Up the stairs with the keys and back down: each end puts the player in its zone.
TEST_F(TerracesSceneTest, StairsCarryThePlayerUpAndDown) {
    ASSERT_TRUE(StartTerraces());
    Steps(20, DT);
    PlayerMovement* movement = Player()->PlayerMovement();
    ASSERT_TRUE(WalkUntil({-5, 0, 4}, [&] { return movement->IsVerticalMovementModule(); }));
    EXPECT_TRUE(Player()->GetComponent<UnitMovementStatesController>()->IsClimb());
    ASSERT_TRUE(WalkUntil({-5, 3, 4}, [&] { return !movement->IsVerticalMovementModule(); }));
    EXPECT_GT(PlayerPosition().y, 2.9f);
    EXPECT_EQ(PlayerZone(), Zone("TerracesUpper"));
    ASSERT_TRUE(WalkUntil({-5, 3, 4.5f}, [] { return PlayerPosition().z > 4.2f; }));

    ASSERT_TRUE(WalkUntil({-5, 0, -3}, [&] { return movement->IsVerticalMovementModule(); }));
    ASSERT_TRUE(WalkUntil({-5, 0, -3}, [&] { return !movement->IsVerticalMovementModule(); }));
    EXPECT_LT(PlayerPosition().y, 0.2f);
    EXPECT_EQ(PlayerZone(), Zone("TerracesLower"));
}

// Into the lower elevator: held for the whole ride, out on the upper terrace in its zone, then free to walk.
TEST_F(TerracesSceneTest, ElevatorCarriesThePlayerUp) {
    ASSERT_TRUE(StartTerraces());
    Steps(20, DT);
    ASSERT_TRUE(WalkUntil({0, 0, 0.9f}, Held));
    int held = 0;
    while (Held() && held < 400) {
        engine.Step(DT);
        ++held;
    }
    EXPECT_GT(held * DT, 3.0) << "fade, hand-over and a 6 high ride";
    EXPECT_FALSE(Held());
    EXPECT_GT(PlayerPosition().y, 2.9f);
    EXPECT_NEAR(PlayerPosition().z, 3.1f, 0.2f);
    EXPECT_EQ(PlayerZone(), Zone("TerracesUpper"));
    EXPECT_TRUE(Player()->PlayerMovement()->GetCharacterController()->enabled());
    ASSERT_TRUE(WalkUntil({3, 3, 7}, [] { return PlayerPosition().z > 6; }));
}

// The rope ride from the snowfield: held from boarding to the climb off, hanging on the slide, then on the meadow
// past the bottom end in the lower zone. The landing stands in a camera zone: its camera is shown and the backpack
// panel held hidden until the player walks out.
TEST_F(TerracesSceneTest, RopeRideCarriesThePlayerDownIntoTheCameraZone) {
    ASSERT_TRUE(StartTerraces());
    auto* states = Player()->GetComponent<UnitMovementStatesController>();
    EXPECT_TRUE(states->AllowBungie());
    ASSERT_TRUE(BoardTheRopeRide());
    EXPECT_EQ(PlayerZone(), Zone("TerracesUpper"));
    auto* animator = Player()->GetComponent<CharacterAnimatorController>();
    bool hung = false;
    int held = 0;
    while (Held() && held < 600) {
        engine.Step(DT);
        hung = hung || (animator && animator->Hang());
        ++held;
    }
    EXPECT_FALSE(Held());
    EXPECT_TRUE(hung);
    EXPECT_FALSE(animator && animator->Hang());
    EXPECT_GT(held * DT, 2.5) << "a slide of about 12 at 5 a second";
    const Vector3 at = PlayerPosition();
    EXPECT_NEAR(at.x, -9, 0.2f);
    EXPECT_NEAR(at.z, -5.5f, 0.2f);
    EXPECT_LT(at.y, 0.3f);
    EXPECT_EQ(PlayerZone(), Zone("TerracesLower"));
    EXPECT_TRUE(Player()->PlayerMovement()->GetCharacterController()->enabled());

    CameraZone* zone = TheCameraZone();
    ASSERT_NE(zone, nullptr);
    auto* backpack = platform::Scene::FindObjectOfType<BackPackPanel>(true);
    ASSERT_NE(backpack, nullptr);
    Steps(5, DT);
    EXPECT_EQ(zone->camera->Priority(), 20);
    EXPECT_TRUE(backpack->ForcefullyHidden());
    ASSERT_TRUE(WalkUntil({-3, 0, -5}, [] { return PlayerPosition().x > -5; }));
    Steps(5, DT);
    EXPECT_EQ(zone->camera->Priority(), 0);
    EXPECT_FALSE(backpack->ForcefullyHidden());
}

// The ride's posts, pulley and rope take the wooden look it names; while the player slides the pulley throws sparks
// and the sliding loop plays at the ride; at the far end both stop and the end sound plays.
TEST_F(TerracesSceneTest, RopeRideShowsItsLookAndSparksAndSoundsWhileThePlayerSlides) {
    ASSERT_TRUE(StartTerraces());
    auto* ride = platform::Scene::FindObjectOfType<BungieController>();
    ASSERT_NE(ride, nullptr);
    ASSERT_EQ(ride->bungieType, BungieType::Wooden);
    for (BungiePart* end : {ride->startBungie.Get(), ride->exitBungie.Get()})
        EXPECT_NE(end->transform()->Find("WoodenRopePost(Clone)"), nullptr) << end->gameObject()->Name();
    ASSERT_EQ(ride->rolledParts.size(), 1u);
    RolledBungiePart* pulley = ride->rolledParts[0].Get();
    ASSERT_TRUE(pulley->visual);
    EXPECT_EQ(pulley->visual->Name(), "WoodenRopePulley(Clone)");
    EXPECT_EQ(ride->line->sharedMaterial(), platform::Resources::Load<platform::Material>("Materials/Ropes/Hemp"));
    ASSERT_FALSE(pulley->bungieSparks.empty());
    platform::ParticleSystem* sparks = pulley->bungieSparks[0].Get();
    ASSERT_NE(sparks, nullptr);
    EXPECT_FALSE(sparks->isPlaying());

    ASSERT_TRUE(BoardTheRopeRide());
    SoundEventReceiver* receiver = ride->soundReceiver.Get();
    ASSERT_NE(receiver, nullptr);
    ASSERT_TRUE(StepUntil([&] { return sparks->isPlaying(); }, 200));
    EXPECT_TRUE(receiver->IsPlay(ride->soundLoop));
    platform::AudioSource* source = receiver->DefaultChannel()->AudioSource();
    ASSERT_NE(source->clip(), nullptr) << "the sliding loop's clip";
    EXPECT_TRUE(source->loop());
    Steps(20, DT);
    EXPECT_GT(sparks->particleCount(), 0);

    ASSERT_TRUE(StepUntil([&] { return !sparks->isPlaying(); }, 400));
    EXPECT_FALSE(receiver->IsPlay(ride->soundLoop));
    EXPECT_EQ(receiver->Active(), ride->stopSound);
    EXPECT_NE(ride->stopSound, nullptr);
    EXPECT_FALSE(pulley->ActiveState());
}

// A ride switched off while the player hangs on the rope (its building taken away as the level ends) lets him go
// with no hold left on him.
TEST_F(TerracesSceneTest, ARideCutShortByTheLevelEndLeavesNoLock) {
    ASSERT_TRUE(StartTerraces());
    ASSERT_TRUE(BoardTheRopeRide());
    Steps(40, DT);
    ASSERT_TRUE(Held());
    PlayerMovement* movement = Player()->PlayerMovement();
    platform::Ref<PlayerMovement> kept(movement);
    platform::Scene::FindObjectOfType<BungieController>()->gameObject()->SetActive(false);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(movement->DisableMovement.Value());
    EXPECT_FALSE(movement->DisableUpdates.Value());
    EXPECT_TRUE(movement->GetCharacterController()->enabled());
}

// The boat by the meadow's shore: its button fades in as the player comes close; pressed, he sails. Let go in
// mid-lake, he keeps sailing; let go by the far shore, he lands behind its edge in the far shore's zone, and the
// boat waits where he left the water. The way to the far shore and back leads over the boat.
TEST_F(TerracesSceneTest, BoatSailsThePlayerAcrossTheLake) {
    ASSERT_TRUE(StartTerraces());
    Steps(20, DT);
    {
        LandscapeZonesAnchorSearcher searcher;
        auto* target = platform::GameObject::Create("Target");
        EXPECT_EQ(searcher.GetClosestTransformToPlayer(target->transform(), Zone("TerracesFarShore")),
                  TheBoat()->transform());
    }
    EXPECT_FALSE(ButtonUp());
    ASSERT_TRUE(BoardTheBoatFrom({11.5f, 0, -6}));
    EXPECT_FALSE(TheBoat()->objectVisual->activeSelf());
    EXPECT_EQ(PlayerZone(), Zone("TerracesLower"));

    ASSERT_TRUE(SailTo(16.5f));
    Steps(10, DT);
    EXPECT_TRUE(Sailing()) << "no shore near enough";
    ASSERT_TRUE(SailTo(20.2f));
    Steps(3, DT);
    ASSERT_FALSE(Sailing());
    const Vector3 at = PlayerPosition();
    EXPECT_NEAR(at.x, 22.4f, 0.15f);
    EXPECT_NEAR(at.y, 0, 0.1f);
    EXPECT_EQ(PlayerZone(), Zone("TerracesFarShore"));
    BoatController* boat = TheBoat();
    EXPECT_GT(boat->transform()->position().x, 19.5f);
    EXPECT_TRUE(boat->objectVisual->activeSelf());
    ASSERT_TRUE(StepUntil(ButtonUp, 30));
    ASSERT_TRUE(WalkUntil({25, 0, -6}, [] { return PlayerPosition().x > 24.8f; }));

    LandscapeZonesAnchorSearcher searcher;
    auto* target = platform::GameObject::Create("Target");
    EXPECT_EQ(searcher.GetClosestTransformToPlayer(target->transform(), Zone("TerracesUpper")), boat->transform())
        << "back over the lake, then up";
}

// Sailing, the hull rolls toward the side the player steers to, and rights itself once he holds the course. The
// keel is what the sailing player shows under his feet: its right side dips in a turn to the right.
TEST_F(TerracesSceneTest, BoatHullHeelsIntoTheTurn) {
    ASSERT_TRUE(StartTerraces());
    Steps(20, DT);
    ASSERT_TRUE(BoardTheBoatFrom({11.5f, 0, -6}));
    ASSERT_TRUE(SailTo(14.5f));
    platform::Transform* keel = Player()->transform()->Find("BoatModule(Clone)/Keel");
    ASSERT_NE(keel, nullptr);
    const float upright = keel->right().y;
    EXPECT_NEAR(upright, 0, 0.01f);
    // Holds the keys toward a side of the boat for a while and gives the lowest and highest roll seen.
    auto steer = [&](float dz, int frames, float& low, float& high) {
        low = high = keel->right().y;
        for (int i = 0; i < frames; ++i) {
            const Vector3 at = PlayerPosition();
            pilot.Steer(at, {at.x, 0, at.z + dz}, 0.1f);
            engine.Step(DT);
            low = std::min(low, keel->right().y);
            high = std::max(high, keel->right().y);
        }
    };
    float low = 0, high = 0;
    steer(-5, 40, low, high);  // facing +x, -z is to the right
    EXPECT_LT(low, -0.1f) << "the right side dips";
    EXPECT_LT(high, 0.01f);
    steer(5, 60, low, high);
    EXPECT_GT(high, 0.1f) << "turned back to the left, the left side dips";
    pilot.Release();
    Steps(200, DT);
    ASSERT_TRUE(Sailing()) << "mid-lake, no shore to land on";
    EXPECT_NEAR(keel->right().y, 0, 0.01f) << "upright again";
}

// The sled lift from the meadow up to the snowfield, and the slope back down: each ride holds the player seated on
// a sled and lets him go at its finish, in the zone at that end.
TEST_F(TerracesSceneTest, SledHillCarriesThePlayerUpAndDown) {
    ASSERT_TRUE(StartTerraces());
    EXPECT_TRUE(Player()->GetComponent<UnitMovementStatesController>()->AllowSledHill());
    Steps(20, DT);
    {
        LandscapeZonesAnchorSearcher searcher;
        auto* target = platform::GameObject::Create("Target");
        platform::Transform* lead = searcher.GetClosestTransformToPlayer(target->transform(), Zone("TerracesUpper"));
        ASSERT_NE(lead, nullptr);
        EXPECT_EQ(lead->gameObject()->Name(), "Lower Teleport") << "the first connector up in the scene";
    }
    // Along the meadow's south side, clear of the teleport, to the foot of the lift.
    ASSERT_TRUE(WalkUntil(
        {11.2f, 0, -6}, [] { return PlayerPosition().x > 11; }, 900));
    bool sat = false;
    ASSERT_TRUE(SledFrom({11.2f, 0, -3}, sat));
    EXPECT_TRUE(sat);
    EXPECT_NEAR(PlayerPosition().y, 3, 0.1f);
    EXPECT_NEAR(PlayerPosition().z, 3.3f, 0.15f);
    EXPECT_EQ(PlayerZone(), Zone("TerracesUpper"));
    Steps(10, DT);
    ASSERT_TRUE(SledFrom({9.6f, 3, 3.2f}, sat));
    EXPECT_TRUE(sat);
    EXPECT_LT(PlayerPosition().y, 0.2f);
    EXPECT_NEAR(PlayerPosition().z, -2.8f, 0.15f);
    EXPECT_EQ(PlayerZone(), Zone("TerracesLower"));
    ASSERT_TRUE(WalkUntil({8, 0, -5}, [] { return PlayerPosition().z < -4.8f; })) << "walks on from the finish";
}

// At the back of the far shore the lookout's camera takes over; a finger held on the water turns it round the
// lake's middle on its own, and it turns back once the player walks out.
TEST_F(TerracesSceneTest, LookoutCameraTurnsRoundTheLake) {
    const bool window = OpenGameWindow(engine);
    ASSERT_TRUE(StartTerraces());
    Steps(20, DT);
    ASSERT_TRUE(BoardTheBoatFrom({11.5f, 0, -6}));
    ASSERT_TRUE(SailTo(20.2f));
    ASSERT_TRUE(StepUntil([] { return !Sailing(); }, 5));
    ASSERT_TRUE(WalkUntil({26, 0, -6}, [] { return PlayerPosition().x > 25.8f; }));
    Steps(5, DT);
    auto* orbit = platform::Scene::FindObjectOfType<RotationCamera>();
    ASSERT_NE(orbit, nullptr);
    auto* brain = platform::Scene::FindObjectOfType<platform::CameraBrain>();
    EXPECT_EQ(brain->ActiveVirtualCamera()->gameObject(), orbit->gameObject());
    EXPECT_FALSE(orbit->StopUpdateCamera);
    const platform::Quaternion start = orbit->transform()->rotation();
    const platform::Vector2 onWater(platform::Screen::width() * 0.75f, platform::Screen::height() * 0.55f);
    platform::Input::Queue({platform::InputEvent::Type::TouchDown, platform::KeyCode::None, 1, onWater});
    Steps(30, DT);
    EXPECT_TRUE(orbit->HasHit()) << "the press landed on the water";
    EXPECT_LT(std::abs(glm::dot(orbit->transform()->rotation(), start)), 0.9999f) << "turned on its own";
    platform::Input::Queue({platform::InputEvent::Type::TouchUp, platform::KeyCode::None, 1, onWater});
    Steps(2, DT);
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    if (window) {
        ASSERT_TRUE(TakeScreenshot(engine, DT, "terraces-lookout.png", pixels, width, height));
    }
    ASSERT_TRUE(WalkUntil({23, 0, -6}, [] { return PlayerPosition().x < 23.2f; }));
    Steps(100, DT);
    EXPECT_TRUE(orbit->StopUpdateCamera);
    EXPECT_GT(std::abs(glm::dot(orbit->transform()->rotation(), start)), 0.99999f) << "back as it started";
}

// A boat with no shore to land at is reported and never takes the player: he walks on through it.
TEST_F(TerracesSceneTest, ABoatWithoutAShoreIsInert) {
    ASSERT_TRUE(StartTerraces());
    platform::LogCapture log;
    auto* go = platform::GameObject::Create("Lost Boat");
    go->transform()->SetPosition({4, 0, -8});
    auto* trigger = go->AddComponent<platform::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(1.5f);
    auto* lost = go->AddComponent<BoatController>();
    lost->mountPrefab = platform::Resources::Load<platform::Template>("templates/ui/MountButton");
    Steps(2, DT);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Lost Boat has no shore"));
    ASSERT_TRUE(WalkUntil({4, 0, -8}, [] { return glm::distance(PlayerPosition(), Vector3(4, 0, -8)) < 0.3f; }));
    Steps(15, DT);
    ASSERT_NE(lost->MountButton(), nullptr);
    EXPECT_FALSE(lost->MountButton()->selfGroup->interactable);
    lost->Mount();
    EXPECT_FALSE(Sailing());
    ASSERT_TRUE(WalkUntil({4, 0, -11}, [] { return PlayerPosition().z < -10.8f; }));
}

// The sled hill switched off while the player slides (its building taken away as the level ends): he is let go
// where he is, seated no more and with no hold left on him.
TEST_F(TerracesSceneTest, ASledRideCutShortByTheLevelEndLeavesNoLock) {
    ASSERT_TRUE(StartTerraces());
    Steps(20, DT);
    ASSERT_TRUE(WalkUntil(
        {11.2f, 0, -6}, [] { return PlayerPosition().x > 11; }, 900));
    ASSERT_TRUE(WalkUntil({11.2f, 0, -3}, OnSled, 900));
    ASSERT_TRUE(StepUntil(Sitting, 100));
    platform::Scene::FindObjectOfType<SledHill>()->gameObject()->SetActive(false);
    EXPECT_FALSE(OnSled());
    EXPECT_FALSE(Sitting());
    EXPECT_FALSE(Held());
}

// One run over every connector of the level with the keys: the teleport up, the rope ride down, the elevator up and
// the stairs down, each landing the player in the zone of its far side, then the boat over the lake and back.
TEST_F(TerracesSceneTest, OneRunRidesEveryConnector) {
    ASSERT_TRUE(StartTerraces());
    ASSERT_TRUE(BoardTheRopeRide()) << "after the teleport up";
    ASSERT_TRUE(StepUntil([] { return !Held(); }, 300));
    EXPECT_EQ(PlayerZone(), Zone("TerracesLower")) << "the rope ride";
    Steps(10, DT);
    ASSERT_TRUE(WalkUntil({0, 0, 0.9f}, Held, 900));
    ASSERT_TRUE(StepUntil([] { return !Held(); }, 400));
    EXPECT_EQ(PlayerZone(), Zone("TerracesUpper")) << "the elevator";
    PlayerMovement* movement = Player()->PlayerMovement();
    ASSERT_TRUE(WalkUntil({-5, 3, 4.5f}, [] { return glm::distance(PlayerPosition(), Vector3(-5, 3, 4.5f)) < 0.3f; }));
    ASSERT_TRUE(WalkUntil({-5, 0, -3}, [&] { return movement->IsVerticalMovementModule(); }));
    ASSERT_TRUE(WalkUntil({-5, 0, -3}, [&] { return !movement->IsVerticalMovementModule(); }));
    EXPECT_EQ(PlayerZone(), Zone("TerracesLower")) << "the stairs";
    EXPECT_FALSE(Held());

    // South first, along the meadow clear of the teleport and the sled lift, to the boat.
    ASSERT_TRUE(WalkUntil({-5, 0, -6}, [] { return PlayerPosition().z < -5.8f; }));
    ASSERT_TRUE(BoardTheBoatFrom({11.5f, 0, -6}));
    ASSERT_TRUE(SailTo(20.2f));
    ASSERT_TRUE(StepUntil([] { return !Sailing(); }, 5));
    EXPECT_EQ(PlayerZone(), Zone("TerracesFarShore")) << "the boat over";
    Steps(10, DT);
    ASSERT_TRUE(StepUntil(ButtonUp, 30));
    Tap(TheBoat()->MountButton(), "Button");
    ASSERT_TRUE(StepUntil(Sailing, 10));
    ASSERT_TRUE(SailTo(13.8f));
    ASSERT_TRUE(StepUntil([] { return !Sailing(); }, 5));
    EXPECT_NEAR(PlayerPosition().x, 11.6f, 0.15f);
    EXPECT_EQ(PlayerZone(), Zone("TerracesLower")) << "the boat back";

    bool sat = false;
    ASSERT_TRUE(SledFrom({11.2f, 0, -3}, sat));
    EXPECT_EQ(PlayerZone(), Zone("TerracesUpper")) << "the sled lift";
    Steps(10, DT);
    ASSERT_TRUE(SledFrom({9.6f, 3, 3.2f}, sat));
    EXPECT_EQ(PlayerZone(), Zone("TerracesLower")) << "the sled slope";
    EXPECT_FALSE(Held());
    EXPECT_FALSE(OnSled());
}

// What the player sees: the lower terrace in the rain, the upper one in snow and its fog after the teleport, and
// the player on the stairs; the frames go to out/.
TEST_F(TerracesSceneTest, ScreenshotsOfBothLooksAndTheStairs) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartTerraces());
    Steps(60, DT);
    std::vector<unsigned char> rain, snow, stairs;
    int width = 0, height = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "terraces-rain.png", rain, width, height));

    ASSERT_TRUE(WalkUntil({6, 0, -3}, Held));
    ASSERT_TRUE(StepUntil([] { return !Held(); }, 200));
    Steps(60, DT);  // the fog has faded in and the snow is falling
    ASSERT_TRUE(TakeScreenshot(engine, DT, "terraces-snow.png", snow, width, height));
    // The snowfield's fog is paler than the rainy meadow's view at the same spot of the screen.
    auto brightness = [&](const std::vector<unsigned char>& px, int x, int y) {
        const unsigned char* p = px.data() + (static_cast<size_t>(y) * width + x) * 3;
        return p[0] + p[1] + p[2];
    };
    EXPECT_GT(brightness(snow, width / 2, height / 6), brightness(rain, width / 2, height / 6));

    PlayerMovement* movement = Player()->PlayerMovement();
    ASSERT_TRUE(WalkUntil({-5, 3, 4}, [] { return glm::distance(PlayerPosition(), Vector3(-5, 3, 4)) < 0.3f; }));
    ASSERT_TRUE(WalkUntil({-5, 0, -3}, [&] { return movement->IsVerticalMovementModule(); }));
    ASSERT_TRUE(WalkUntil({-5, 0, -3}, [] { return PlayerPosition().y < 1.8f; }));
    ASSERT_TRUE(TakeScreenshot(engine, DT, "terraces-stairs.png", stairs, width, height));
    EXPECT_TRUE(movement->IsVerticalMovementModule());
}

// The boat by the shore with its button over it, and the player sailing it on the lake.
TEST_F(TerracesSceneTest, ScreenshotsOfTheBoat) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartTerraces());
    Steps(20, DT);
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(WalkUntil(
        {11.5f, 0, -6}, [] { return PlayerPosition().x > 11.3f; }, 900));
    ASSERT_TRUE(StepUntil(ButtonUp, 40));
    ASSERT_TRUE(TakeScreenshot(engine, DT, "terraces-boat-shore.png", pixels, width, height));
    Tap(TheBoat()->MountButton(), "Button");
    ASSERT_TRUE(StepUntil(Sailing, 10));
    ASSERT_TRUE(SailTo(16.5f));
    Steps(10, DT);
    ASSERT_TRUE(TakeScreenshot(engine, DT, "terraces-boat.png", pixels, width, height));
    EXPECT_TRUE(Sailing());
    for (int i = 0; i < 35; ++i) {  // a turn to the right, the hull heeling into it
        const Vector3 at = PlayerPosition();
        pilot.Steer(at, {at.x, 0, at.z - 5}, 0.1f);
        engine.Step(DT);
    }
    ASSERT_TRUE(TakeScreenshot(engine, DT, "terraces-boat-heel.png", pixels, width, height));
    pilot.Release();
}

// The player sliding down the snowfield's slope on his sled.
TEST_F(TerracesSceneTest, ScreenshotOfTheSledOnTheHill) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartTerraces());
    Steps(20, DT);
    ASSERT_TRUE(WalkUntil(
        {11.2f, 0, -6}, [] { return PlayerPosition().x > 11; }, 900));
    ASSERT_TRUE(WalkUntil({11.2f, 0, -3}, OnSled, 900));
    ASSERT_TRUE(StepUntil([] { return !OnSled(); }, 300));
    Steps(10, DT);
    ASSERT_TRUE(WalkUntil({9.6f, 3, 3.2f}, OnSled, 900));
    ASSERT_TRUE(StepUntil(Sitting, 100));
    Steps(22, DT);
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "terraces-sled.png", pixels, width, height));
    EXPECT_TRUE(Sitting());
}

// The player hanging on the rope half-way down, and the landing seen by the camera zone's side camera.
TEST_F(TerracesSceneTest, ScreenshotsOfTheRopeRideAndTheCameraZone) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartTerraces());
    ASSERT_TRUE(BoardTheRopeRide());
    Steps(45, DT);
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "terraces-rope.png", pixels, width, height));
    ASSERT_TRUE(StepUntil([] { return !Held(); }, 300));
    Steps(20, DT);
    ASSERT_TRUE(TakeScreenshot(engine, DT, "terraces-camera-zone.png", pixels, width, height));
    auto* brain = platform::Scene::FindObjectOfType<platform::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->ActiveVirtualCamera(), TheCameraZone()->camera.Get());
}

struct RideSound {
    const char* clip;
    Vector3 approach;  // walked to first, clear of the other connectors
    Vector3 entry;
    enum { Climbing, Seated, Held } taken;
};

// Each connector's sound starts as it takes the player, never before: the climb as he steps onto the ladder, the
// sled's ride as the sled sets off, the elevator's ride as the cabin holds him.
class TerracesRideSoundTest : public TerracesSceneTest, public ::testing::WithParamInterface<RideSound> {};

TEST_P(TerracesRideSoundTest, TheRidePlaysItsSoundAsItTakesThePlayer) {
    platform::LogCapture log;
    ASSERT_TRUE(StartTerraces());
    Steps(20, DT);
    const RideSound& ride = GetParam();
    const auto played = [&] {
        return log.Contains(platform::LogLevel::Info, std::string("Sound \"") + ride.clip + "\" starts");
    };
    ASSERT_TRUE(WalkUntil(
        ride.approach, [&] { return glm::distance(PlayerPosition(), ride.approach) < 0.3f; }, 900));
    const auto taken = [&] {
        switch (ride.taken) {
            case RideSound::Climbing:
                return Player()->PlayerMovement()->IsVerticalMovementModule();
            case RideSound::Seated:
                return OnSled();
            default:
                return Held();
        }
    };
    bool early = false;
    ASSERT_TRUE(WalkUntil(
        ride.entry,
        [&] {
            early = early || (!taken() && played());
            return taken();
        },
        900));
    EXPECT_FALSE(early) << "before the ride";
    EXPECT_TRUE(StepUntil(played, static_cast<int>(3 / DT)));
}

INSTANTIATE_TEST_SUITE_P(Terraces, TerracesRideSoundTest,
                         ::testing::Values(RideSound{"climb", {-5, 0, -1}, {-5, 0, 4}, RideSound::Climbing},
                                           RideSound{"sled_ride", {11.2f, 0, -6}, {11.2f, 0, -3}, RideSound::Seated},
                                           RideSound{"elevator_ride", {0, 0, -1.5f}, {0, 0, 0.9f}, RideSound::Held}),
                         [](const auto& info) { return std::string(info.param.clip); });

}  // namespace
