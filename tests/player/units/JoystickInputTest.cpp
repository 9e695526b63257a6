/*
 * Follows steering from finger, keys or a directly set stick through the floating joystick and the
 * input controller to the player's movement. The fixture builds a full-screen joystick area, a
 * level whose state decides whether the stick can be used, and a character on the ground. Pointer
 * and key events are queued and take effect on the next engine step, while hiding the stick and
 * switching the player off are checked before any step. Expected positions are pixels on a fixed
 * 720 by 1280 screen.
 */
#include <gtest/gtest.h>

#include "PlayerTestKit.h"
#include "frame/ScopedLevelContext.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "player/units/IClimbableStairs.h"
#include "player/units/JoystickController.h"
#include "player/units/PlayerMovementInputController.h"
#include "ui/panels/base/PanelHider.h"
#include "ui/widgets/VisibleFloatingJoystick.h"

using namespace platform;
using namespace player_test;

namespace {

// A level controller without the start-up's state machinery.
class TestLevel : public InGameControllerBase {
protected:
    void SetStateController() override {}
};

// Opens the protected SetInput, so a test can hold the stick at an exact value without pointer
// events.
class TestStick : public VisibleFloatingJoystick {
public:
    void Set(const Vector2& v) { SetInput(v); }
};

// The least that satisfies the stairs interface, enough to put the movement into its vertical
// mode; the top at height 100 is far out of reach.
class NoStairs : public Component, public IClimbableStairs {
public:
    Vector3 TopPosition() const override { return Vector3(0, 100, 0); }
    float StairSizeZ() const override { return 1; }
    void ResetColliders() override {}
    End BottomStairs() const override { return {}; }
    End TopStairs() const override { return {}; }
};

class JoystickInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.GetOrAddSystem<InputSystem>();
        // The pixel positions in the tests depend on this size; the joystick's resting x of 360,
        // for instance, is half the width.
        UiSystem::Get().SetScreenSizeSource([] { return Vector2(720, 1280); });
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();

        GameObject* area = GameObject::Create("Joystick");
        // Held inactive until rectangle, hider, stick and its two parts are connected, so no
        // component wakes to a half-built joystick.
        area->SetActive(false);
        area->transform()->SetParent(canvas->transform(), false);
        auto* areaRect = area->AddComponent<RectTransform>();
        // Anchors at opposite corners with no extra size stretch the area over the whole canvas,
        // so a touch anywhere can start the joystick.
        areaRect->anchorMin = Vector2(0);
        areaRect->anchorMax = Vector2(1);
        areaRect->sizeDelta = Vector2(0);
        // Invisible, but it gives the area a graphic for pointers to hit.
        area->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
        area->AddComponent<CanvasGroup>();
        hider = area->AddComponent<PanelHider>();
        stick = area->AddComponent<TestStick>();
        GameObject* background = GameObject::Create("Background");
        background->transform()->SetParent(area->transform(), false);
        stick->background = background->AddComponent<RectTransform>();
        // Half of this, 100 pixels, is the reach for a full tilt.
        stick->background->sizeDelta = Vector2(200, 200);
        GameObject* handle = GameObject::Create("Handle");
        handle->transform()->SetParent(background->transform(), false);
        stick->handle = handle->AddComponent<RectTransform>();
        joystickController = area->AddComponent<JoystickController>();
        area->SetActive(true);

        GameObject* levelObject = GameObject::Create("Level");
        levelObject->SetActive(false);
        level = levelObject->AddComponent<TestLevel>();
        levelObject->SetActive(true);

        movement = MakeCharacter();
        input = movement->gameObject()->AddComponent<PlayerMovementInputController>();
        // One frame lets the new components start before a test changes the level state.
        engine.Step(0.02);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(0.02);
    }
    // Each call costs one frame, in which the queued event is handled.
    void Pointer(PointerPhase phase, Vector2 at) {
        UiSystem::Get().QueuePointer(0, phase, at);
        engine.Step(0.02);
    }
    Vector2 BackgroundCentre() { return stick->background->ScreenRect().center(); }

    // The engine is declared first because the ground below is created by its initializer and
    // needs a running engine; it is also destroyed last.
    Engine engine;
    ScopedLevelContext levelContext;
    UpgradesFixture upgrades;
    GameObject* ground = MakeGround();
    GameObject* canvas = nullptr;
    TestStick* stick = nullptr;
    PanelHider* hider = nullptr;
    JoystickController* joystickController = nullptr;
    TestLevel* level = nullptr;
    PlayerMovement* movement = nullptr;
    PlayerMovementInputController* input = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(JoystickInputTest, DirectionRulesOfTheInputController) {
    level->SetInGameState(GameState::InGame);
    NoStairs* stairs = GameObject::Create("Stairs")->AddComponent<NoStairs>();
    struct Case {
        Vector2 stick;
        bool onStairs;
        Vector3 expected;
    };
    // On the ground stick y becomes world z and the direction is normalised: (0.3, 0.4) has length
    // 0.5 and gives (0.6, 0, 0.8). Lengths up to 0.01, such as (0.006, -0.008), pass unchanged. On
    // stairs only the sign of y counts: 0.5 gives 1, -0.2 gives -1, and a purely sideways stick
    // gives nothing.
    for (Case k :
         {Case{{0.3f, 0.4f}, false, {0.6f, 0, 0.8f}}, Case{{0.006f, -0.008f}, false, {0.006f, 0, -0.008f}},
          Case{{0.01f, 0}, false, {0.01f, 0, 0}}, Case{{0, 0}, false, {0, 0, 0}}, Case{{1, 0}, true, {0, 0, 0}},
          Case{{0.5f, 0.5f}, true, {0, 1, 0}}, Case{{0, -0.2f}, true, {0, -1, 0}}}) {
        if (k.onStairs)
            movement->ActivateVerticalCharacterMovementModule(stairs);
        else
            movement->ActivateCharacterMovementModule();
        stick->Set(k.stick);
        // Called directly, so the rule is checked without the physics or the movement of a frame.
        input->Update();
        ExpectNear(movement->InputDirection(), k.expected);
    }
}

TEST_F(JoystickInputTest, FingerMovesTheJoystickAndSteersThePlayer) {
    level->SetInGameState(GameState::InGame);
    Frames(30);  // faded in
    ASSERT_TRUE(stick->IsInteractable());
    // The joystick rests at mid-width and a quarter of the height and jumps to the finger on
    // touch.
    const Vector2 rest = BackgroundCentre();
    EXPECT_NEAR(rest.x, 360, 0.5f);
    EXPECT_NEAR(rest.y, 320, 0.5f);

    Pointer(PointerPhase::Down, Vector2(100, 600));
    EXPECT_NEAR(BackgroundCentre().x, 100, 0.5f);
    EXPECT_NEAR(BackgroundCentre().y, 600, 0.5f);
    // 200 pixels is twice the reach, so the direction must be held to 1.
    Pointer(PointerPhase::Move, Vector2(100, 800));  // a full tilt up the screen
    EXPECT_NEAR(stick->Direction().y, 1, 1e-4f);
    Frames(25);
    EXPECT_GT(movement->transform()->position().z, 1);

    // The stick resets together with the release, but the player's input is read from it a frame
    // later.
    Pointer(PointerPhase::Up, Vector2(100, 800));
    EXPECT_EQ(stick->Direction(), Vector2(0));
    EXPECT_NEAR(BackgroundCentre().x, 360, 0.5f);
    Frames(1);
    EXPECT_EQ(movement->InputDirection(), Vector3(0));
}

TEST_F(JoystickInputTest, CutsceneHidesAtOnceReleasesTheFingerAndZeroesInput) {
    level->SetInGameState(GameState::InGame);
    Frames(30);
    Pointer(PointerPhase::Down, Vector2(300, 300));
    // 150 pixels to the right, again past the reach of 100.
    Pointer(PointerPhase::Move, Vector2(450, 300));
    EXPECT_GT(movement->InputDirection().x, 0.99f);

    // The next three checks run without a step in between, so hiding and releasing must happen
    // inside the state change itself.
    level->SetInGameState(GameState::CutScene);
    EXPECT_FALSE(stick->IsInteractable());
    EXPECT_EQ(stick->Direction(), Vector2(0));
    EXPECT_FLOAT_EQ(hider->Group()->alpha(), 0);
    Frames(1);
    EXPECT_EQ(movement->InputDirection(), Vector3(0));
    Pointer(PointerPhase::Move, Vector2(450, 500));  // the held finger no longer steers
    Pointer(PointerPhase::Down, Vector2(300, 300));  // nor does a new touch
    EXPECT_EQ(stick->Direction(), Vector2(0));

    level->SetInGameState(GameState::InGame);
    Frames(1);
    EXPECT_LT(hider->Group()->alpha(), 1);  // fades back in
    Frames(30);
    EXPECT_FLOAT_EQ(hider->Group()->alpha(), 1);
}

TEST_F(JoystickInputTest, AvailabilitySwitchHidesAtOnceAndShowsWithAFade) {
    level->SetInGameState(GameState::InGame);
    Frames(30);
    joystickController->SetJoystickAvailable(false);
    EXPECT_FLOAT_EQ(hider->Group()->alpha(), 0);
    EXPECT_FALSE(stick->IsInteractable());
    joystickController->SetJoystickAvailable(true);
    // Usable at once, although the fade has only begun: two frames later the alpha is still
    // between 0 and 1.
    EXPECT_TRUE(stick->IsInteractable());
    Frames(2);
    EXPECT_GT(hider->Group()->alpha(), 0);
    EXPECT_LT(hider->Group()->alpha(), 1);
}

TEST_F(JoystickInputTest, SwitchedOffPlayerStopsAtOnceWhileTheStickIsHeld) {
    level->SetInGameState(GameState::InGame);
    // Nothing releases the stick in this test, so it keeps asking for full speed after the
    // switch-off.
    stick->Set(Vector2(1, 0));
    Frames(5);
    input->SetEnable(false);
    movement->SetEnable(false);
    // No frame has passed yet: switching off must itself clear direction and velocity instead of
    // leaving them to the next update.
    EXPECT_EQ(movement->InputDirection(), Vector3(0));
    EXPECT_EQ(movement->Velocity(), Vector3(0));
    const Vector3 at = movement->transform()->position();
    Frames(5);
    EXPECT_EQ(movement->transform()->position(), at);
}

TEST_F(JoystickInputTest, KeysSteerTheSameJoystick) {
    level->SetInGameState(GameState::InGame);
    // Up and right together are cut to length 1, so each axis gives 0.7071 and a diagonal is no
    // faster than a straight line.
    Input::Queue({InputEvent::Type::KeyDown, KeyCode::W});
    Input::Queue({InputEvent::Type::KeyDown, KeyCode::RightArrow});
    Frames(2);
    EXPECT_NEAR(stick->Direction().x, 0.7071f, 1e-3f);
    EXPECT_NEAR(movement->InputDirection().z, 0.7071f, 1e-3f);
    Input::Queue({InputEvent::Type::KeyUp, KeyCode::W});
    Input::Queue({InputEvent::Type::KeyUp, KeyCode::RightArrow});
    Frames(2);
    EXPECT_EQ(stick->Direction(), Vector2(0));
    // The state gate covers the keys as well as the finger.
    level->SetInGameState(GameState::Finished);
    Input::Queue({InputEvent::Type::KeyDown, KeyCode::D});
    Frames(2);
    EXPECT_EQ(stick->Direction(), Vector2(0));
}

}  // namespace
