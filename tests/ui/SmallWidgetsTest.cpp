/*
 * Exercises small interface widgets one at a time: the animated loading dots, text translated by
 * the kit, the privacy link button and a panel that plays its show and hide states. Each test
 * builds its widget in code with just the parts it needs, then steps the engine and looks at the
 * text, the opened link or the animator state. The order of set-up matters where a widget reads
 * its fields on activation or the kit reads its settings file.
 */
#include "frame/GameFixture.h"
#include "frame/kit/Tovik.h"
#include "frame/kit/TovikApp.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/services/Browser.h"
#include "platform/ui/Graphic.h"
#include "ui/panels/base/AnimatedPanel.h"
#include "ui/widgets/LoadingDotsText.h"
#include "ui/widgets/LocalizeText.h"
#include "ui/widgets/PrivacyPolicyButton.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

class SmallWidgetsTest : public GameFixture {};

// The index runs 1, 2, 3, 0 and the caption carries that many dots. After 16 frames the index is 0
// and the text is bare; the 17th frame brings back index 1 and a single dot.
TEST_F(SmallWidgetsTest, LoadingDotsCycleOnScaledTime) {
    UseGameResources();
    GameObject* go = GameObject::Create("Caption");
    auto* label = go->AddComponent<Text>();
    auto* dots = go->AddComponent<LoadingDotsText>();
    dots->text = label;
    const std::string loading = VxManager::Instance().GetLocalizedString("LOADING");
    std::vector<int> seen;
    for (int i = 0; i < 16; ++i) {  // 0.1 s frames
        engine.Step(0.1);
        seen.push_back(dots->CurrentDotIndex());
    }
    // A step once the wait has fallen below 0: 0.3 s of 0.1 s frames reach it on the fourth frame.
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0}));
    EXPECT_EQ(label->text(), loading);
    engine.Step(0.1);
    EXPECT_EQ(label->text(), loading + ".");
    // With game time stopped, ten more frames must not move the index, which shows that the wait
    // is counted in scaled time.
    Time::SetTimeScale(0);
    Steps(10);
    EXPECT_EQ(dots->CurrentDotIndex(), 1);
}

// The kit is given a start-up delay of 0.3 s, so there are frames in which the widget is active
// but no translation exists yet. In each frame the label must be empty exactly while the kit is
// not ready.
TEST_F(SmallWidgetsTest, LocalizedTextArrivesWithTheKit) {
    UseGameResources();
    folders.data.Write("kit_settings.json", R"({"initDelaySeconds": 0.3})");
    TovikApp::init();
    GameObject* go = GameObject::Create("Title");
    // The objects are built inactive so that the key is set before the widget first wakes up. On
    // an active object the component could start with an empty key.
    go->SetActive(false);
    auto* label = go->AddComponent<Text>();
    go->AddComponent<LocalizeText>()->key = "LOADING";
    GameObject* empty = GameObject::Create("Untouched");
    empty->SetActive(false);
    auto* untouched = empty->AddComponent<Text>();
    untouched->SetText("as authored");
    // This widget gets no key. It has to leave the authored text alone, even after the kit has
    // become ready.
    empty->AddComponent<LocalizeText>();
    go->SetActive(true);
    empty->SetActive(true);
    bool wasReady = false;
    for (int i = 0; i < 60 && !wasReady; ++i) {
        engine.Step(0.02);
        wasReady = Tovik::isInitialized();
        EXPECT_EQ(label->text().empty(), !wasReady) << "frame " << i;
    }
    ASSERT_TRUE(wasReady);
    EXPECT_EQ(label->text(), Tovik::getLocalizedString("LOADING"));
    EXPECT_EQ(untouched->text(), "as authored");
}

TEST_F(SmallWidgetsTest, PrivacyButtonOpensTheKitsLink) {
    folders.data.Write("kit_settings.json", R"({"privacyPolicyLink": "https://ads.example/privacy"})");
    std::vector<std::string> opened;
    // Replaces the step that would open a real browser and records the last argument, which is the
    // address. Returning true reports the launch as successful.
    Browser::SetLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    GameObject::Create("Button")->AddComponent<PrivacyPolicyButton>()->OpenPrivacyPolicy();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://ads.example/privacy");
}

// Show has to activate the object itself and enter its state at once, so both are checked before
// any frame runs. Idle is the default state, so finding Show proves that it was played on purpose.
TEST_F(SmallWidgetsTest, AnimatedPanelActivatesAndPlaysItsStates) {
    folders.resources.Write("PanelAnim.json", R"({"type": "AnimatorController", "fields": {
      "clips": [{"name": "Show", "length": 0.25}, {"name": "Hide", "length": 0.25}, {"name": "Idle", "length": 1}],
      "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "clip": "Idle"},
                 {"name": "Show", "clip": "Show"}, {"name": "Hide", "clip": "Hide"}]}]}})");
    GameObject* go = GameObject::Create("Offer");
    auto* animator = go->AddComponent<Animator>();
    animator->controller = Resources::Load<AnimatorController>("PanelAnim");
    auto* panel = go->AddComponent<AnimatedPanel>();
    panel->selfAnimator = animator;
    go->SetActive(false);
    panel->Show();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    panel->Hide();
    // Two frames are only 0.04 s, well within the 0.25 s clip, so the Hide state is still playing.
    // The object must stay active meanwhile, or the animation would not be seen.
    Steps(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
    EXPECT_TRUE(go->activeSelf());
}

}  // namespace
