#include "BridgeRaceRoad.h"
#include "ScreenshotSupport.h"
#include "bridgerace/course/GateExit.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/panels/finish/BaseRewardedFinishPanel.h"

#include <string>
#include <vector>

namespace {

class BridgeRaceScreenshotsTest : public BridgeRaceRoad {
protected:
    bool Shot(const std::string& name, std::vector<unsigned char>& pixels) {
        return TakeScreenshot(engine, DT, name, pixels, width, height);
    }
    int width = 0, height = 0;
};

// The race as a player sees it in portrait: waiting for the first touch, with a bridge half built, and the
// level-end panel; the frames go to out/ for a look.
TEST_F(BridgeRaceScreenshotsTest, StartHalfBuiltBridgeAndFinishPanel) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    platform::UiSystem::Get().SetScreenSizeSource(nullptr);  // the interface laid out for the window drawn
    ASSERT_TRUE(StartRaceAt(RACE_INDEX));
    Steps(40, DT);  // the loading screen fades out
    std::vector<unsigned char> start, midway, end;
    ASSERT_TRUE(Shot("race-start.png", start));
    EXPECT_EQ(width, 720);

    Touch();
    for (int frame = 0; frame < 6000 && !(bridge && bridge->GetThingsCount(OwnKind()) >= 5); ++frame)
        ASSERT_TRUE(RaceStep());
    ASSERT_TRUE(Shot("race-bridge-half-built.png", midway));

    ASSERT_TRUE(RaceToTheEnd(240));
    BasePanel* panel = RaceUI()->finishPanel.Get();
    ASSERT_TRUE(StepUntil([&] { return panel->gameObject()->activeInHierarchy(); }, 500));
    Steps(150, DT);  // the coins fly and the way on shows
    ASSERT_TRUE(Shot("race-finish-panel.png", end));
}

// The level-end panel after the player fell and a bot won: it names the player's place, and its x3 button is
// marked as an advertisement like the level-end panel's.
TEST_F(BridgeRaceScreenshotsTest, LossPanel) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartRaceAt(RACE_INDEX));
    Touch();
    ASSERT_NE(FallOffAndLetABotWin(), nullptr);
    BasePanel* panel = RaceUI()->finishPanel.Get();
    ASSERT_TRUE(StepUntil([&] { return panel->gameObject()->activeInHierarchy(); }, 600));
    Steps(150, DT);  // the coins fly and the way on shows
    std::vector<unsigned char> loss;
    ASSERT_TRUE(Shot("race-loss-panel.png", loss));

    platform::GameObject* mark = nullptr;
    for (auto* t : panel->gameObject()->GetComponentsInChildren<platform::Transform>(true))
        if (t->gameObject()->Name() == "AdIcon") mark = t->gameObject();
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->activeInHierarchy());
    EXPECT_EQ(mark->GetComponentInChildren<platform::Text>()->text(), "AD");
    // the mark sits on the button's left
    auto* button = static_cast<BaseRewardedFinishPanel*>(panel)->adsButton.Get();
    ASSERT_TRUE(button);
    const platform::UiRect markRect = mark->GetComponent<platform::RectTransform>()->ScreenRect();
    const platform::UiRect buttonRect = button->GetComponent<platform::RectTransform>()->ScreenRect();
    EXPECT_GE(markRect.xMin(), buttonRect.xMin());
    EXPECT_LE(markRect.xMax(), buttonRect.xMax());
}

// The Highland course at its start, and an exit door sliding open in front of the player at a bridge's end.
TEST_F(BridgeRaceScreenshotsTest, HighlandCourseAndAnOpenExitDoor) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartRaceAt(HIGHLAND_RACE_INDEX));
    Steps(40, DT);
    std::vector<unsigned char> start, door;
    ASSERT_TRUE(Shot("race-highland-start.png", start));

    Touch();
    const auto opened = [&] {
        for (GateExit* exit : platform::Scene::FindObjectsOfType<GateExit>())
            if (exit->IsOpenFor(Backpack())) return true;
        return false;
    };
    for (int frame = 0; frame < 6000 && !opened(); ++frame)
        ASSERT_TRUE(RaceStep());
    pilot.Release();
    Steps(12, DT);  // the leaves slide apart
    ASSERT_TRUE(Shot("race-exit-door.png", door));
}

}  // namespace
