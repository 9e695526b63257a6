/*
 * Plays small text scripts through the engine and checks what the Input and Application facades
 * report after each step. A script line starts with a time in seconds or with "f" and a frame
 * number, followed by an action. Parsing comes first and logs and drops lines it can't read; the
 * accepted steps then take effect as the engine reaches their time or frame. The fixture adds the
 * input system before the test body runs.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"

#include <filesystem>

using namespace platform;

class InputScriptTest : public ::testing::Test {
protected:
    void SetUp() override { engine.GetOrAddSystem<InputSystem>(); }
    InputScript& Script(const std::string& text) {
        // The script is parsed before the engine takes ownership, and the returned reference stays
        // usable while the engine holds the system. The name passed to Parse is the one error
        // messages show.
        auto s = std::make_unique<InputScript>();
        s->Parse(text, "test.script");
        return static_cast<InputScript&>(engine.AddSystem(std::move(s)));
    }
    Engine engine;
};

TEST_F(InputScriptTest, MouseDragPlaysAsOneFingerWithPhasesAndAxes) {
    Script("0.05 down 100 200\n0.1 move 130 180\n0.15 up 130 180\n");
    engine.Step(0.05);  // t = 0.05: down
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::IsPrimaryPointerHeld());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    engine.Step(0.05);  // move
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The difference to the previous position: 130 - 100 = 30 and 180 - 200 = -20.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -20));
    // The axis is a tenth of the movement, so 30 becomes 3 and -20 becomes -2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2);
    engine.Step(0.05);  // up
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A lifted finger is still listed for one frame with its end phase, and is gone in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
    engine.Step(0.05);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::IsPrimaryPointerHeld());
    // The position outlives the release.
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 180, 0));
}

TEST_F(InputScriptTest, KeysFramesTouchesFocusAndQuit) {
    int focusChanges = 0;
    auto sub = Application::focusChanged().Subscribe([&](bool) { ++focusChanges; });
    // The finger ids 7 and 8 differ from the list positions 0 and 1, so mixing up id and index
    // would show.
    Script("f1 key space\nf2 touchdown 7 10 10\nf2 touchdown 8 20 20\nf3 touchup 7 10 10\nf3 focus off\nf5 quit\n");
    engine.Step(0.01);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    engine.Step(0.01);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));  // "key" releases a frame later
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 8);
    engine.Step(0.01);
    // Finger 7 keeps position 0 in its last frame, so finger 8 is still found at 1, unmoved.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Application::isFocused());
    EXPECT_EQ(focusChanges, 1);
    engine.Step(0.01);
    // Frame 4 has no script line, which shows that quit waits for frame 5.
    EXPECT_FALSE(Application::QuitRequested());
    engine.Step(0.01);
    EXPECT_TRUE(Application::QuitRequested());
}

// Wheel notches of one frame add up and last that frame only; a line without a number is refused.
TEST_F(InputScriptTest, WheelNotchesAddUpWithinTheirFrame) {
    LogCapture log;
    InputScript& s = Script("f1 wheel 1\nf1 wheel 2 -0.5\nf2 move 5 5\nf3 wheel -1.5\nf3 wheel up\n");
    EXPECT_EQ(s.StepCount(), 4u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "test.script:5"));
    engine.Step(0.01);
    // The first number is vertical and the optional second horizontal: 1 + 2 = 3 for y and -0.5
    // for x.
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(-0.5f, 3));
    engine.Step(0.01);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0)) << "gone the next frame";
    engine.Step(0.01);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -1.5f));
    EXPECT_FALSE(Input::anyKeyDown()) << "the wheel is no key or button";
}

TEST_F(InputScriptTest, BadLinesAndMissingFilesAreLoggedAndSkipped) {
    LogCapture log;
    InputScript& s = Script("0.1 down 1 2\nsoon down 1 2\n0.2 jump\n0.3 key nosuchkey\n0.4 up 1\n0.5 up 1 2\n");
    EXPECT_EQ(s.StepCount(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "test.script:2"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "test.script:5"));
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    InputScript missing;
    EXPECT_FALSE(missing.Load("/nonexistent/input.txt"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't read the input script"));
    // A script that loaded nothing has nothing left to play and counts as finished.
    EXPECT_TRUE(missing.Finished());
    Input::GetAxis("Nope");
    Input::GetAxis("Nope");
    // Four bad lines, one unreadable file and one unknown axis asked for twice make six.
    EXPECT_EQ(log.Count(LogLevel::Error), 6);  // an unknown axis is reported once
}

TEST_F(InputScriptTest, KeyNamesOutOfRangeAreRefused) {
    LogCapture log;
    // 4294967297 is 2 to the power of 32 plus 1, so cut to 32 bits it would pass for F1, which the
    // last check rules out. F0 and F13 lie just outside the accepted names, and F12 is the
    // highest.
    InputScript& s = Script("f1 key F99999999999\nf1 key F4294967297\nf1 key F0\nf1 key F13\nf1 key F12\n");
    EXPECT_EQ(s.StepCount(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    engine.Step(0.01);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F12));
    EXPECT_FALSE(Input::GetKey(KeyCode::F1));
}

TEST_F(InputScriptTest, OnlyRegularFilesUpToTheCapAreRead) {
    testing_support::TempDir dir;
    // One byte over the limit, and made of line breaks only, so its size alone is at fault.
    dir.Write("big.script", std::string(InputScript::kMaxBytes + 1, '\n'));
    dir.Write("bad-line.script", "0.1 jump\nf1 quit\n");
    std::filesystem::create_directories(dir.File("folder"));
    // A refused file makes Load return false and leaves no steps. A bad line is milder: it is
    // logged, Load still returns true and the other line becomes a step. The device in the first
    // case has no end, so it must be turned away before reading.
    struct Case {
        std::string path;
        bool loads;
        const char* logged;
    } cases[] = {
        {"/dev/zero", false, "not a regular file"},
        {dir.File("folder"), false, "not a regular file"},
        {dir.File("big.script"), false, "larger than 4194304 bytes"},
        {dir.File("bad-line.script"), true, "bad-line.script:1: can't read the input line"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier case's message from satisfying this one.
        LogCapture log;
        InputScript script;
        EXPECT_EQ(script.Load(c.path), c.loads) << c.path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.path;
        EXPECT_EQ(script.StepCount(), c.loads ? 1u : 0u) << c.path;
    }
}
