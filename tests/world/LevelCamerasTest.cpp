/*
 * Tests a level's cameras: the intro timeline that delays play, the camera that turns around the
 * finished site, and trigger zones that raise a camera's priority. The scenes run on the shared
 * game fixture and advance by engine steps. The intro tests compare the order of recorded calls
 * and read the watched flag back from disk. The finish tests change the level's state, queue
 * pointer events and then read yaw and pitch, while the zone tests move bodies and let physics
 * report them.
 */
#include "economy/constructions/MainConstructionBuilder.h"
#include "frame/GameFixture.h"
#include "frame/kit/TovikApp.h"
#include "frame/states/FinishingController.h"
#include "frame/states/InGameController.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/units/UserUnit.h"
#include "world/cameras/CameraZone.h"
#include "world/cameras/FinishCameraController.h"
#include "world/cameras/StartIntroController.h"

#include <string>
#include <vector>

using platform::GameObject;
using platform::Vector3;

namespace {

// Both the recording intro and the callbacks write here, so one list shows which ran first. It
// outlives a test, so SetUp clears it.
std::vector<std::string> calls;

class RecordingIntro : public StartIntroController {
public:
    // Records the call without running the base version, so the tests see when the intro reports
    // its end and none of the base's own effects.
    void FinishIntro() override { calls.push_back("FinishIntro"); }
};

const char* const TEN_SECOND_TIMELINE = R"({"type": "TimelineAsset", "fields": {"duration": 10}})";

float Yaw(const platform::Transform* t) {
    return t->eulerAngles().y;
}

}  // namespace

class StartIntroTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        calls.clear();
        folders.resources.Write("Timelines/Intro.json", TEN_SECOND_TIMELINE);
    }
    RecordingIntro* MakeIntro(bool withTimeline = true) {
        auto* go = GameObject::Create("Intro");
        auto* intro = go->AddComponent<RecordingIntro>();
        if (withTimeline) {
            director = go->AddComponent<platform::PlayableDirector>();
            // The timeline waits for StartIntro, so a test decides when its ten seconds begin.
            director->playOnAwake = false;
            director->SetPlayableAsset(platform::Resources::Load<platform::TimelineAsset>("Timelines/Intro"));
            intro->introTimeline = director;
        }
        return intro;
    }
    // Reopens the prefs from their file, so a flag set in memory but not yet saved would not be
    // found.
    static bool WatchedOnDisk(const testing_support::TempDir& data) {
        platform::Prefs::Open(data.File("prefs.json"));
        return platform::Prefs::HasKey("PP_Intr");
    }
    platform::PlayableDirector* director = nullptr;
};

TEST_F(StartIntroTest, OnlyAnIntroPlayedNearlyToItsEndIsRemembered) {
    struct Case {
        double stopAt;  // seconds of play before the intro is stopped; < 0: it plays to its end
        bool remembered;
    };
    for (const Case c : {Case{-1, true}, Case{8, false}}) {
        SCOPED_TRACE(c.stopAt);
        // The first case leaves the watched flag behind; unless it is wiped, the second would skip
        // its intro.
        platform::Prefs::DeleteAll();
        platform::Prefs::Save();
        calls.clear();
        RecordingIntro* intro = MakeIntro();
        intro->StartIntro([] { calls.push_back("callback"); });
        EXPECT_TRUE(director->IsPlaying());
        const double start = platform::Time::timeAsDouble();
        // At most 600 steps of 0.05 s, or 30 s: ample for a 10 s timeline, and an intro that never
        // ends fails the comparison below instead of hanging the test.
        for (int i = 0; i < 600 && calls.empty(); ++i) {
            if (c.stopAt >= 0 && platform::Time::timeAsDouble() - start >= c.stopAt) director->Stop();
            engine.Step(0.05);
        }
        // After a played intro the callback comes first, whether it was stopped early or not; with
        // nothing to play the order is reversed.
        EXPECT_EQ(calls, (std::vector<std::string>{"callback", "FinishIntro"}));
        EXPECT_EQ(WatchedOnDisk(folders.data), c.remembered) << "stored and saved at once";
        platform::DestroyImmediate(intro->gameObject());
    }
}

TEST_F(StartIntroTest, WithoutAnIntroToPlayTheCallbackRunsAtOnce) {
    RecordingIntro* none = MakeIntro(false);
    none->StartIntro([] { calls.push_back("callback"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"FinishIntro", "callback"}));

    // This time there is a timeline, but the stored flag makes the controller pass over it, so the
    // director is not playing afterwards.
    calls.clear();
    platform::Prefs::SetInt("PP_Intr", 1);
    RecordingIntro* watched = MakeIntro();
    watched->StartIntro([] { calls.push_back("callback"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"FinishIntro", "callback"}));
    EXPECT_FALSE(director->IsPlaying());
}

// A level scene with an intro: play waits for it the first time, and starts at once once it has been watched.
TEST_F(StartIntroTest, LevelStartsPlayWhenTheIntroEndsAndOnlyTheFirstTime) {
    TovikApp::init();
    folders.resources.Write("scenes/Level.json", R"({"objects": [
        {"id": 1, "name": "Level", "components": [{"type": "InGameController"}]},
        {"id": 2, "name": "Intro", "components": [
            {"type": "PlayableDirector", "id": 3, "fields": {"playableAsset": "Timelines/Intro", "playOnAwake": false}},
            {"type": "StartIntroController", "fields": {"introTimeline": {"ref": 3}}}]}]})");
    // Looked up anew on each call, because the reload replaces the controller and a kept pointer
    // would dangle.
    auto level = [] { return platform::Scene::FindObjectOfType<InGameController>(); };
    engine.Scenes().LoadScene("Level");
    Steps(2);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->GameState(), GameState::PrepareGame);
    Steps(9 * 50);
    EXPECT_EQ(level()->GameState(), GameState::PrepareGame) << "still in the intro after 9 s";
    ASSERT_TRUE(StepUntil([&] { return level()->GameState() == GameState::InGame; }, 60));
    EXPECT_TRUE(platform::Prefs::HasKey("PP_Intr"));

    // The flag lives in the prefs, not in the scene, so it survives the reload and the level
    // leaves PrepareGame without a second viewing.
    engine.Scenes().ReloadActiveScene();
    ASSERT_TRUE(StepUntil([&] { return level() != nullptr && level()->GameState() != GameState::PrepareGame; }, 5));
    EXPECT_EQ(level()->GameState(), GameState::InGame);
}

class FinishCameraTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        TovikApp::init();
        engine.GetOrAddSystem<platform::InputSystem>();
        auto* levelObject = GameObject::Create("Level");
        // Stays inactive until finishCamera is set, so the components wake with their references
        // in place.
        levelObject->SetActive(false);
        finishing = levelObject->AddComponent<FinishingController>();
        finishing->finishCamera = GameObject::Create("Finish Camera")->AddComponent<platform::VirtualCamera>();
        level = levelObject->AddComponent<InGameController>();
        auto* site = GameObject::Create("Site");
        site->transform()->SetPosition(Vector3(10, 0, 5));
        main = site->AddComponent<MainConstructionBuilder>();
        main->targetGroup = GameObject::Create("Site Target")->AddComponent<platform::TargetGroup>();
        levelObject->SetActive(true);
        // The site at (10, 0, 5) plus this centre (0, 2, 1) gives (10, 2, 6), where the tests
        // expect the pivot. The holder stands elsewhere, so a pivot left at its parent would fail.
        main->AlignedBounds = platform::Bounds(Vector3(0, 2, 1), Vector3(4, 4, 4));

        holder = GameObject::Create("Holder");
        holder->transform()->SetPosition(Vector3(-3, 1, 0));
        auto* pivot = GameObject::Create("Finish Pivot");
        pivot->transform()->SetParent(holder->transform(), false);
        pivot->SetActive(false);
        auto* origin = GameObject::Create("Origin");
        origin->transform()->SetParent(pivot->transform(), false);
        origin->transform()->SetLocalEulerAngles(Vector3(30, 0, 0));
        finish = pivot->AddComponent<FinishCameraController>();
        finish->invisibleCameraOrigin = origin->transform();
        pivot->SetActive(true);
    }
    platform::Transform* Pivot() const { return finish->transform(); }
    // Turns an angle from the 0 to 360 range into a signed one, so 350 reads as -10.
    float OriginPitch() const {
        const float pitch = finish->invisibleCameraOrigin->localEulerAngles().x;
        return pitch > 180 ? pitch - 360 : pitch;
    }
    static void Pointer(platform::InputEvent::Type type, platform::Vector2 at) {
        platform::Input::Queue({type, platform::KeyCode::None, 0, at});
    }

    InGameController* level = nullptr;
    FinishingController* finishing = nullptr;
    MainConstructionBuilder* main = nullptr;
    GameObject* holder = nullptr;
    FinishCameraController* finish = nullptr;
};

TEST_F(FinishCameraTest, StandsAtTheConstructionCentreAndDetachesOnFinish) {
    Steps(1);
    EXPECT_EQ(level->GameState(), GameState::InGame);
    EXPECT_EQ(finishing->finishCamera->LookAt(), main->targetGroup->transform()) << "aimed at the site's target";
    EXPECT_EQ(Pivot()->position(), Vector3(10, 2, 6));
    EXPECT_EQ(Pivot()->parent(), holder->transform());
    Steps(20);
    EXPECT_NEAR(Yaw(Pivot()), 0, 1e-4) << "idle before the finish";

    level->SetInGameState(GameState::Finished);
    EXPECT_EQ(Pivot()->parent(), nullptr);
    EXPECT_EQ(Pivot()->position(), Vector3(10, 2, 6));
    // Moving the former parent shows that it no longer carries the pivot along.
    holder->transform()->SetPosition(Vector3(50, 0, 0));
    EXPECT_EQ(Pivot()->position(), Vector3(10, 2, 6)) << "detached for the rest of the scene";
}

TEST_F(FinishCameraTest, TurnsAFixedStepEachFrameWhateverTheFrameLength) {
    Steps(1);
    level->SetInGameState(GameState::Finished);
    // Ten frames of 0.15 degrees give 1.5. They last 0.55 s in all, so a turn of 9 degrees a
    // second would reach 4.95 instead.
    Steps(5, 0.01);
    Steps(5, 0.1);
    EXPECT_NEAR(Yaw(Pivot()), 1.5f, 1e-3) << "0.15 degrees a frame";
    EXPECT_NEAR(OriginPitch(), 30, 1e-3) << "the origin already stands at its start pitch";
}

TEST_F(FinishCameraTest, DragTurnsByHandAndHoldsTheAutomaticTurnOff) {
    Pointer(platform::InputEvent::Type::PointerMove, {100, 500});  // the pointer's movement before the finish
    Steps(1);
    level->SetInGameState(GameState::Finished);
    Pointer(platform::InputEvent::Type::PointerDown, {100, 500});
    Steps(1);
    const float yawAtTouch = Yaw(Pivot());
    EXPECT_NEAR(yawAtTouch, 0, 1e-3) << "a frame with a touch never turns by itself";
    // 50 pixels count as 5 on the mouse axis, at 3 degrees a unit.
    Pointer(platform::InputEvent::Type::PointerMove, {150, 500});  // Mouse X = 5: 15 degrees
    Steps(1);
    EXPECT_NEAR(Yaw(Pivot()), 15, 1e-3);
    EXPECT_NEAR(OriginPitch(), 30, 1e-3);
    // From 500 to 300 is -200 pixels, or -20 on the axis. The pitch subtracts three times that: 30
    // + 60 = 90, cut to the limit of 80.
    Pointer(platform::InputEvent::Type::PointerMove, {150, 300});  // Mouse Y = -20: pitch 90, held at 80
    Steps(1);
    EXPECT_NEAR(OriginPitch(), 80, 1e-3);
    Pointer(platform::InputEvent::Type::PointerUp, {150, 300});
    const double lastTouch = platform::Time::timeAsDouble();

    // No automatic turn for 2 s of game time after the last touched frame, then 0.15 degrees a frame.
    for (int i = 0; i < 6; ++i) {
        // Six steps of 0.3 s reach 1.8 s, still inside the 2 s pause.
        engine.Step(0.3);
        ASSERT_NEAR(Yaw(Pivot()), 15, 1e-3) << platform::Time::timeAsDouble() - lastTouch;
    }
    // These frames fall at 2.1, 2.4 and 2.7 s, past the pause, so all three turn: 15 + 3 * 0.15 =
    // 15.45.
    Steps(3, 0.3);
    EXPECT_NEAR(Yaw(Pivot()), 15.45f, 1e-3);
    EXPECT_LT(OriginPitch(), 80) << "eases back toward the start pitch";
    Steps(300, 0.1);
    EXPECT_NEAR(OriginPitch(), 30, 0.5);
}

TEST(FinishCameraPitch, DraggedPitchCountsHighAnglesAsNegativeAndIsClamped) {
    struct Case {
        float local, move, expected;
    };
    // An angle above 180 first loses 360, then three times the move is subtracted and the result
    // clamped: 20 + 6 = 26, and 70 + 15 = 85 becomes 80. 200 turns into -160 and ends at -80;
    // without the wrap it would end at the opposite limit, 80.
    for (const Case c : {Case{350, 0, -10}, Case{20, -2, 26}, Case{70, -5, 80}, Case{10, 40, -80}, Case{200, 0, -80},
                         Case{185, -2, -80}}) {
        SCOPED_TRACE(c.local);
        EXPECT_NEAR(FinishCameraController::DraggedPitch(c.local, c.move, 3, -80, 80), c.expected, 1e-4);
    }
}

class CameraZoneTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto* zoneObject = GameObject::Create("Zone");
        zoneObject->SetActive(false);
        auto* box = zoneObject->AddComponent<platform::BoxCollider>();
        // A side of 2 around the origin covers x -1 to 1, so a body at 0 is inside and one at 5 or
        // -5 is outside, even with its radius of 0.25.
        box->SetSize(Vector3(2));
        box->SetIsTrigger(true);
        camera = GameObject::Create("Zone Camera")->AddComponent<platform::VirtualCamera>();
        // Starts above 0 so that the drop when the zone wakes can be seen.
        camera->SetPriority(15);
        zone = zoneObject->AddComponent<CameraZone>();
        zone->camera = camera;
        zone->triggerCollider = box;
        zoneObject->SetActive(true);
    }
    GameObject* Mover(const char* name, bool player) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(5, 0, 0));
        go->AddComponent<platform::SphereCollider>()->SetRadius(0.25f);
        go->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        if (player) go->AddComponent<UserUnit>();
        Fixed();
        return go;
    }
    void Fixed(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine.Step(platform::Time::fixedDeltaTime());
    }
    void MoveTo(GameObject* go, float x) {
        go->transform()->SetPosition(Vector3(x, 0, 0));
        // Two fixed steps let physics take in the new position and report entering or leaving
        // before the priority is read.
        Fixed(2);
    }
    platform::VirtualCamera* camera = nullptr;
    CameraZone* zone = nullptr;
};

TEST_F(CameraZoneTest, ThePlayerInsideRaisesTheZoneCameraAndOthersChangeNothing) {
    EXPECT_EQ(camera->Priority(), 0) << "dropped at creation";
    GameObject* crate = Mover("Crate", false);
    MoveTo(crate, 0);
    EXPECT_EQ(camera->Priority(), 0);

    GameObject* player = Mover("Player", true);
    MoveTo(player, 0);
    EXPECT_EQ(camera->Priority(), 20);
    // The crate leaves while the player stays; a zone that lowered its camera for whichever body
    // left would fail here.
    MoveTo(crate, 5);
    EXPECT_EQ(camera->Priority(), 20);
    MoveTo(player, -5);
    EXPECT_EQ(camera->Priority(), 0);

    // The player is outside at this point, so walking back in would raise the priority to 20 if
    // the zone still reacted.
    zone->SetEnabled(false);
    MoveTo(player, 0);
    EXPECT_EQ(camera->Priority(), 0) << "a disabled zone does not listen";
}
