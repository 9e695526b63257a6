/*
 * Checks that the state behind the static facades belongs to one engine run and does not leak into
 * what follows. MarkEverything moves time, input, routines, graphics settings, application,
 * resources and random numbers away from their defaults, and ExpectFresh then reads the defaults
 * back. One test reads them under a second engine, the other after the engine has been destroyed.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Screen.h"

#include <memory>

using namespace platform;

namespace {

Routine Forever() {
    for (;;)
        co_await NextFrame{};
}

// Leaves a mark on every part of a run's state.
void MarkEverything(Engine& engine) {
    // The input system has to be present before the step that delivers the queued events.
    engine.GetOrAddSystem<InputSystem>();
    Time::SetTimeScale(0.5f);
    Time::SetFixedDeltaTime(0.1f);
    engine.Step(0.1);
    Input::Queue({InputEvent::Type::KeyDown, KeyCode::A});
    Input::Queue({InputEvent::Type::PointerDown, KeyCode::None, 0, Vector2(5, 5)});
    engine.Step(0.1);
    // These checks prove that the marks took hold, since otherwise finding defaults later would
    // show nothing. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Input::GetKey(KeyCode::A));
    ASSERT_EQ(Input::touchCount(), 1);
    Routines::Start(Forever());
    ASSERT_EQ(Routines::Count(), 1);
    QualitySettings::SetQualityLevel(0);
    QualitySettings::SetShadowDistance(5);
    RenderSettings::Current().fog = true;
    Screen::SetResolution(90, 160);
    Application::Quit();
    Application::SetTargetFrameRate(10);
    Resources::Add("Tests/Marked", std::make_unique<Template>());
    ASSERT_NE(Resources::Load<Template>("Tests/Marked"), nullptr);
    Random::SetSource([] { return 7u; });
}

void ExpectFresh() {
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Routines::Count(), 0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(QualitySettings::shadowDistance(), 50);
    EXPECT_FALSE(RenderSettings::Current().fog);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Application::targetFrameRate(), 60);
    LogCapture log;
    EXPECT_EQ(Resources::Load<Template>("Tests/Marked"), nullptr);
    // A genuine source may yield 7 by chance, so only two sevens in a row count as the constant
    // source still being in place.
    EXPECT_FALSE(Random::NextBits() == 7u && Random::NextBits() == 7u) << "the replaced source went with its run";
}

TEST(RunStateTest, AnEngineSeesNothingOfTheOneBefore) {
    {
        // The inner scope destroys this engine before the second is built, so the two never
        // overlap.
        Engine first;
        MarkEverything(first);
    }
    Engine second;
    ExpectFresh();
}

TEST(RunStateTest, WhatWasDoneWithoutAnEngineIsDroppedWhenOneStartsAndEnds) {
    // Facades work with no engine, on a detached state.
    Time::SetTimeScale(0.25f);
    QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(Time::timeScale(), 0.25f);
    {
        Engine engine;
        // The scale of 0.25 set before the engine existed is not carried into it.
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
        MarkEverything(engine);
    }
    // With the engine gone the facades show defaults again, neither the engine's marks nor the
    // 0.25 and level 1 set before it.
    ExpectFresh();
}

}  // namespace
