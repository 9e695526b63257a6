/*
 * Checks the two ways panels appear and vanish: CanvasGroupPanel, which fades and then deactivates
 * its object, and PanelHider, which stays hidden while at least one token is held. Both move alpha
 * by 2 per second, but the first runs on real time and the second on scaled time. The tests step
 * the engine by hand in frames of 0.1 s, so each frame is worth 0.2 of alpha.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "ui/panels/base/CanvasGroupPanel.h"
#include "ui/panels/base/PanelHider.h"

using namespace platform;

namespace {

class PanelsTest : public ::testing::Test {
protected:
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i)
            engine.Step(dt);
    }
    CanvasGroupPanel* MakePanel(float alpha) {
        GameObject* go = GameObject::Create("Panel");
        // The alpha is set before the panel component is added, so the panel finds its group
        // already in the wanted state.
        go->AddComponent<CanvasGroup>()->SetAlpha(alpha);
        return go->AddComponent<CanvasGroupPanel>();
    }
    PanelHider* MakeHider(bool startFromHiden = false) {
        GameObject* go = GameObject::Create("Hud");
        // Kept inactive while it is built, so that startFromHiden is in place when the hider
        // wakes.
        go->SetActive(false);
        go->AddComponent<CanvasGroup>();
        auto* hider = go->AddComponent<PanelHider>();
        hider->startFromHiden = startFromHiden;
        go->SetActive(true);
        return hider;
    }

    Engine engine;
    // Two distinct tokens stand for two independent callers that want the same panel hidden.
    PanelHider::Token tokenA = PanelHider::Token::New(), tokenB = PanelHider::Token::New();
};

TEST_F(PanelsTest, CanvasGroupPanelFadesOnRealTimeAndDeactivatesAfterHide) {
    CanvasGroupPanel* panel = MakePanel(0);
    CanvasGroup* group = panel->selfCanvas.Get();
    ASSERT_NE(group, nullptr);
    panel->gameObject()->SetActive(false);
    Time::SetTimeScale(0);  // paused game: the fade still runs
    panel->Show();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    Frames(3);
    EXPECT_NEAR(group->alpha(), 0.6f, 0.05f);
    panel->Hide();
    // Two frames take alpha from 0.6 to about 0.2, so the next Show interrupts a fade that is
    // still running.
    Frames(2);
    EXPECT_GT(group->alpha(), 0);
    panel->Show();  // cancels the pending deactivation, fades up from where it was
    // A full second, longer than the 0.5 s fade, so a deactivation left over from Hide would have
    // struck by now.
    Frames(10);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    panel->Hide();
    Frames(6);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

// Both panels already stand at their target alpha, so there is no distance to fade; a single frame
// must still complete the work, including the deactivation after Hide.
TEST_F(PanelsTest, CanvasGroupPanelZeroLengthFadesFinishAtOnce) {
    CanvasGroupPanel* open = MakePanel(1);
    open->Show();
    Frames(1);
    EXPECT_FLOAT_EQ(open->selfCanvas->alpha(), 1);
    CanvasGroupPanel* closed = MakePanel(0);
    closed->Hide();
    Frames(1);
    EXPECT_FALSE(closed->gameObject()->activeSelf());
}

TEST_F(PanelsTest, HiderNeedsEveryTokenReleasedAndIgnoresUnknownOnes) {
    PanelHider* hider = MakeHider();
    CanvasGroup* group = hider->Group();
    hider->Hide(tokenA, true);
    hider->Hide(tokenA, false);  // already held: nothing, not even the instant flag
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->interactable);
    hider->Hide(tokenB, true);
    hider->Show(tokenA, true);
    // Releasing A is not enough while B still holds the panel, so alpha stays 0.
    EXPECT_TRUE(hider->HasHideTokens());
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    hider->Show(tokenA, true);  // no longer held: nothing
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    hider->Show(tokenB, true);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(group->interactable);
}

TEST_F(PanelsTest, HiderFadesOnScaledTimeAndTakesInputOnlyWhenFullyShown) {
    PanelHider* hider = MakeHider(true);  // starts hidden, fades in from its first frame
    CanvasGroup* group = hider->Group();
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    Frames(2);
    EXPECT_NEAR(group->alpha(), 0.4f, 1e-4f);
    EXPECT_FALSE(group->interactable);
    Time::SetTimeScale(0);
    Frames(3);
    EXPECT_NEAR(group->alpha(), 0.4f, 1e-4f);
    Time::SetTimeScale(1);
    // Three frames of 0.2 take alpha from 0.4 to exactly 1, and input comes back with it.
    Frames(3);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(group->interactable);

    hider->Hide(tokenA, false);
    EXPECT_FALSE(group->interactable);  // at once, before the fade moves
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    Frames(1);
    EXPECT_NEAR(group->alpha(), 0.8f, 1e-4f);
    Frames(5);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST_F(PanelsTest, HiderOnAnInactiveObjectSwitchesAtOnce) {
    PanelHider* hider = MakeHider();
    hider->gameObject()->SetActive(false);
    // The instant flag is false, but no frame is stepped in this test, so the change must happen
    // within the call.
    hider->Hide(tokenA, false);
    EXPECT_FLOAT_EQ(hider->Group()->alpha(), 0);
    EXPECT_FALSE(hider->Group()->interactable);
    hider->Show(tokenA, false);
    EXPECT_FLOAT_EQ(hider->Group()->alpha(), 1);
    EXPECT_TRUE(hider->Group()->interactable);
}

TEST_F(PanelsTest, HiderWithoutCanvasGroupStillKeepsTokens) {
    GameObject* go = GameObject::Create("Bare");
    auto* hider = go->AddComponent<PanelHider>();
    hider->Hide(tokenA, false);
    EXPECT_TRUE(hider->HasHideTokens());
    EXPECT_FALSE(hider->IsFullShowed());
    // With no group to fade, these frames merely have to pass without trouble.
    Frames(2);
}

}  // namespace
