/*
 * Feeds pointer and touch events through the engine's input step and checks what a button on a
 * canvas receives. Play parses a script whose lines name a frame, an action and a position, hands
 * it to the engine as a system and steps the frames; one test queues raw input events instead. The
 * canvas has no scaler, so its units are screen pixels.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPointerInput.h"
#include "platform/ui/UiSystem.h"

using namespace platform;

// Scripted pointers and touches reach the interface through the input step, as in a headless run.
class UiPointerInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.SetClock(std::make_unique<ManualClock>());
        engine.GetOrAddSystem<InputSystem>();
        engine.GetOrAddSystem<UiPointerInput>();
        UiSystem::Get().SetScreenSizeSource([] { return Vector2(720, 1280); });
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* go = GameObject::Create("Button");
        go->transform()->SetParent(canvas->transform(), false);
        go->AddComponent<RectTransform>()->sizeDelta = {200, 100};  // centred: x 260..460, y 590..690
        go->AddComponent<Image>();
        button = go->AddComponent<Button>();
        clicks = button->onClick.Subscribe([this] { ++clicked; });
    }
    void Play(const std::string& script, int frames) {
        auto s = std::make_unique<InputScript>();
        // A failed assertion here leaves Play alone, not the calling test, whose own checks still
        // run.
        ASSERT_TRUE(s->Parse(script, "test"));
        engine.AddSystem(std::move(s));
        for (int i = 0; i < frames; ++i)
            engine.Step(0.02);
    }

    Engine engine;
    Button* button = nullptr;
    // Declared after the engine, so it is destroyed before it.
    Subscription clicks;
    int clicked = 0;
};

TEST_F(UiPointerInputTest, ScriptedTapsClickAndMissesDoNot) {
    Play(
        "f2 down 360 640\n"
        "f4 up 365 645\n"
        "f6 down 100 100\n"  // outside
        "f8 up 100 100\n"
        "f10 touchdown 3 300 600\n"
        "f12 touchup 3 300 600\n"
        "f14 down 360 640\n"  // pressed on the button, released off it
        "f15 move 360 1000\n"
        "f16 up 360 1000\n",
        20);
    // The first tap counts although it drifts by 5 pixels each way, and the touch with id 3 counts
    // as well; the miss and the release off the button do not.
    EXPECT_EQ(clicked, 2);
}

TEST_F(UiPointerInputTest, APressAndReleaseWithinOneFrameStillClicks) {
    Input::Queue({InputEvent::Type::PointerDown, KeyCode::None, 0, {360, 640}});
    Input::Queue({InputEvent::Type::PointerUp, KeyCode::None, 0, {360, 640}});
    engine.Step(0.02);
    engine.Step(0.02);
    // Exactly one: the press is not lost to the release in the same frame, and the second step
    // does not repeat the click.
    EXPECT_EQ(clicked, 1);
}

TEST_F(UiPointerInputTest, HoverEntersAndLeavesWithTheMouse) {
    struct Hover : Component, IPointerEnterHandler, IPointerExitHandler {
        int enters = 0, exits = 0;
        void OnPointerEnter(PointerEventData&) override { ++enters; }
        void OnPointerExit(PointerEventData&) override { ++exits; }
    };
    auto* hover = button->gameObject()->AddComponent<Hover>();
    // The pointer rests on the button during frame 4, which must not count as another enter.
    Play("f1 move 10 10\nf3 move 360 640\nf5 move 10 10\n", 7);
    EXPECT_EQ(hover->enters, 1);
    EXPECT_EQ(hover->exits, 1);
}
