/*
 * Checks how the farm size panel writes its two counters and how its fades move the canvas group's
 * opacity. The fixture puts the group and the panel on one object, hands the panel its texts and
 * group directly, and steps the engine in small ticks to time each fade.
 */
#include <gtest/gtest.h>

#include "economy/farms/FarmSizePanel.h"
#include "frame/GameFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace {

using platform::GameObject;

class FarmSizePanelTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameObject* go = GameObject::Create("Panel");
        group = go->AddComponent<platform::CanvasGroup>();
        group->SetAlpha(0);
        inCount = GameObject::Create("In")->AddComponent<platform::Text>();
        maxCount = GameObject::Create("Max")->AddComponent<platform::Text>();
        panel = go->AddComponent<FarmSizePanel>();
        panel->inCountText = inCount;
        panel->maxCountText = maxCount;
        panel->selfCanvas = group;
    }
    // Seconds until the group's opacity reaches the value.
    double UntilAlpha(float alpha) {
        double t = 0;
        // The comparison is exact, so a fade has to end on the value itself, not merely near it.
        // The 2 second cap keeps a fade that never arrives from hanging the test.
        while (group->alpha() != alpha && t < 2) {
            engine.Step(0.01);
            t += 0.01;
        }
        return t;
    }

    platform::CanvasGroup* group = nullptr;
    platform::Text* inCount = nullptr;
    platform::Text* maxCount = nullptr;
    FarmSizePanel* panel = nullptr;
};

TEST_F(FarmSizePanelTest, TheCapacityTextIsWrittenOnlyWhenItChanges) {
    panel->SetValues(12, 60);
    EXPECT_EQ(inCount->text(), "12");
    EXPECT_EQ(maxCount->text(), "/60");
    // A marker put in place of "/60": if the panel wrote the same capacity again, the marker would
    // be gone.
    maxCount->SetText("kept");
    panel->SetValues(13, 60);
    EXPECT_EQ(inCount->text(), "13");
    EXPECT_EQ(maxCount->text(), "kept") << "the same capacity is not written again";
    panel->SetValues(13, 61);
    EXPECT_EQ(maxCount->text(), "/61");
}

// A fade takes the share of appearingTime that is left to go: a panel half faded in fades out in half the time.
TEST_F(FarmSizePanelTest, FadesTakeTheTimeOfTheOpacityLeftAndHidingSwitchesItOff) {
    panel->Show();
    EXPECT_NEAR(UntilAlpha(1), panel->appearingTime, 0.03);
    // The fade in is over, so setting half opacity by hand leaves Hide only 0.5 of appearingTime
    // to run.
    group->SetAlpha(0.5f);
    panel->Hide();
    EXPECT_NEAR(UntilAlpha(0), 0.5 * panel->appearingTime, 0.03);
    engine.Step(0.01);
    EXPECT_FALSE(panel->gameObject()->activeSelf());

    panel->Show();
    engine.Step(0.1);
    panel->HideImmediatelly();
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    engine.Step(0.5);
    EXPECT_EQ(group->alpha(), 0) << "the stopped fade does not come back";
}

}  // namespace
