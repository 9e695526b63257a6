/*
 * Runs KitAds with the real UI presenter and taps its buttons through the UI system. Two clocks
 * are moved by hand: engine.Step processes the UI and the queued pointer events, and ads.Tick
 * advances the countdown and collects the choice. A tap therefore takes a step to register and a
 * later tick to reach the callback.
 */
#include "platform/core/Engine.h"
#include "platform/services/KitAds.h"
#include "platform/services/UiAdPresenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Taps the centre of the named element, if it is on screen.
bool Tap(Engine& engine, const char* name) {
    GameObject* go = Scene::Find(name);
    if (!go) return false;
    Vector2 centre = go->GetComponent<RectTransform>()->ScreenRect().center();
    UiSystem::Get().QueuePointer(0, PointerPhase::Down, centre);
    // Down and Up at the same point are queued together, and the single step below handles both as
    // one tap.
    UiSystem::Get().QueuePointer(0, PointerPhase::Up, centre);
    engine.Step(0.1);
    return true;
}

}  // namespace

TEST(UiAdPresenterTest, TheModalLabelsItselfAndReportsTheTappedChoiceOnce) {
    Engine engine;
    KitSettings settings;
    settings.rewardedSeconds = 1;
    KitAds ads(settings);
    UiAdPresenter presenter;
    ads.SetPresenter(&presenter);
    int calls = 0;
    bool earned = false;
    ASSERT_TRUE(ads.Show(
        AdKind::Rewarded, "ad_rewarded_pig", [&](bool e) { ++calls, earned = e; }, 0));
    engine.Step(0.1);
    ads.Tick(0.1);
    Text* label = Scene::Find("Label")->GetComponent<Text>();
    EXPECT_NE(label->text().find("ad_rewarded_pig"), std::string::npos);
    EXPECT_EQ(Scene::Find("Claim"), nullptr);  // not before the countdown ran out
    EXPECT_FALSE(Tap(engine, "Claim"));

    double now = 0.1;
    // Brings the time to about 1.3, past the one-second countdown, so the Claim button can appear.
    for (int i = 0; i < 12; ++i) {
        engine.Step(0.1);
        ads.Tick(now += 0.1);
    }
    ASSERT_TRUE(Tap(engine, "Claim"));
    ads.Tick(now += 0.1);
    // A second tick after the choice, to show that the tap is not reported twice.
    ads.Tick(now += 0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(earned);
    engine.Step(0.1);
    EXPECT_EQ(Scene::Find("[AdPlaceholder]"), nullptr);
}
