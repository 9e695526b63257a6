#include "QuestRoad.h"
#include "ScreenshotSupport.h"
#include "quests/hud/DestinationArrow.h"
#include "quests/hud/QuestVisualBlock.h"
#include "quests/tutorial/DragTutorialBlock.h"
#include "quests/tutorial/FirstTutorialController.h"
#include "ui/panels/hints/ShowMeHowPanel.h"
#include "ui/panels/hints/TutorialArrowBlock.h"

#include <string>
#include <vector>

namespace {

// The first level as a new player meets it, with the level's own quest HUD.
class FirstTutorialTest : public QuestRoad {
protected:
    void SetUp() override {
        QuestRoad::SetUp();
        standInHud = false;
        keepTutorial = true;
    }

    static FirstTutorialController* Tutorial() { return platform::Scene::FindObjectOfType<FirstTutorialController>(); }
    static DestinationArrow* SceneArrow() { return platform::Scene::FindObjectOfType<DestinationArrow>(true); }
    static platform::GameObject* DragHint() { return GameUIController::Instance()->DragTutorial()->gameObject(); }
    static TutorialArrowBlock* ArrowPanel() {
        return dynamic_cast<TutorialArrowBlock*>(GameUIController::Instance()->TutorialArrowBlock());
    }
    static platform::GameObject* BuildingCamera() { return Tutorial()->mainBuildingCamera.Get(); }
    static QuestVisualBlock* Block() { return platform::Scene::FindObjectOfType<QuestVisualBlock>(true); }

    void For(double seconds) { Steps(static_cast<int>(seconds / DT + 0.5), DT); }
    // Holds a direction for the given time, as a finger dragging on the joystick would.
    void Drag(double seconds) {
        const platform::Vector3 from = PlayerPosition();
        for (double t = 0; t < seconds; t += DT) {
            pilot.Steer(PlayerPosition(), from + platform::Vector3(0, 0, -20), 0.1f);
            engine.Step(DT);
        }
        pilot.Release();
        engine.Step(DT);
    }
    bool Shot(const std::string& name) {
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        return TakeScreenshot(engine, DT, name, pixels, width, height);
    }
};

// In order after play begins: the chain is held for a moment, the quest block offers its hint although the hint
// was used up before, the arrow grows in, the drag hint comes; the hint ignores a first touch within its grace time,
// then closes on the first drag.
TEST_F(FirstTutorialTest, HintArrowThenDragHintUntilThePlayerDrags) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);  // the HUD as the window shows it
    platform::Prefs::SetInt("smhfcntk", 99);
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_NE(Tutorial(), nullptr);
    EXPECT_FALSE(Quests()->AutomaticGoToNextQuest()) << "held until 0.2 s into play";
    EXPECT_TRUE(SceneArrow()->IsHiddenForcefully());
    For(0.3);
    EXPECT_TRUE(Quests()->AutomaticGoToNextQuest());
    ASSERT_TRUE(StepUntil([] { return Block()->showMeHowPanel->gameObject()->activeInHierarchy(); }, 100))
        << "the block offers its hint whatever the hint-use count";
    EXPECT_TRUE(SceneArrow()->IsHiddenForcefully()) << "the arrow waits 1.22 s";
    For(1.0);
    EXPECT_FALSE(SceneArrow()->IsHiddenForcefully());
    EXPECT_FALSE(DragHint()->activeSelf());
    For(2.1);
    ASSERT_TRUE(DragHint()->activeSelf()) << "nobody moved: the drag hint is due";
    if (window) {
        EXPECT_TRUE(Shot("level1-drag-hint.png"));
    }

    Drag(0.1);  // within the hint's grace time
    EXPECT_TRUE(DragHint()->activeSelf());
    For(0.3);
    Drag(0.1);
    For(1.0);
    EXPECT_FALSE(DragHint()->activeSelf()) << "the first drag after the grace time closes it";
}

// A player who drags before the drag hint is due never sees it.
TEST_F(FirstTutorialTest, AnEarlyDragSkipsTheDragHint) {
    ASSERT_TRUE(StartGameAt(0));
    For(0.5);
    Drag(0.3);
    EXPECT_TRUE(Tutorial()->SkipDragTutorial());
    For(5);
    EXPECT_FALSE(DragHint()->activeSelf());
}

// The first quest done, the camera flies to the main building and the arrow panel explains it while the chain is
// held; the panel's continue button brings the camera back and lets the chain go on.
TEST_F(FirstTutorialTest, MainBuildingTourHoldsTheChainUntilThePanelCloses) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);  // the HUD as the window shows it
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(StepUntil([] { return Quests()->ActiveQuest() != nullptr; }, 200));
    BaseQuest* first = Quests()->ActiveQuest();
    ASSERT_EQ(Quests()->CurrentQuestId(), 0);
    Backpack()->AddDebugThing(platform::Resources::Load<ThingConfig>("Things/Stone"), first->QuestDestinationValue());
    ASSERT_TRUE(first->IsCompleted());
    EXPECT_TRUE(Tutorial()->IsTutorShowed());
    For(1.9);
    EXPECT_FALSE(BuildingCamera()->activeSelf());
    For(0.2);
    EXPECT_TRUE(BuildingCamera()->activeSelf());
    EXPECT_FALSE(ArrowPanel()->gameObject()->activeSelf());
    For(1.1);
    ASSERT_TRUE(ArrowPanel()->gameObject()->activeSelf());
    For(3);
    EXPECT_EQ(Quests()->ActiveQuest(), first) << "the chain waits for the panel";
    if (window) {
        EXPECT_TRUE(Shot("level1-main-building-tour.png"));
    }

    Tap(ArrowPanel(), "Continue");
    For(0.2);
    EXPECT_TRUE(BuildingCamera()->activeSelf());
    For(0.2);
    EXPECT_FALSE(BuildingCamera()->activeSelf());
    EXPECT_FALSE(Quests()->AutomaticGoToNextQuest());
    ASSERT_TRUE(StepUntil([&] { return Quests()->ActiveQuest() != first; }, 200));
}

// With the tour's quest index past the first chain, no tour runs and the chain never waits.
TEST_F(FirstTutorialTest, TourQuestPastTheFirstChainNeverTours) {
    folders.data.Write("kit_remote_config.json", R"({"interstitialsInfo": {"showOnMine": false},
        "abInfo": {"shipTutorIndex": 99}})");
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(StepUntil([] { return Quests()->ActiveQuest() != nullptr; }, 200));
    BaseQuest* first = Quests()->ActiveQuest();
    Backpack()->AddDebugThing(platform::Resources::Load<ThingConfig>("Things/Stone"), first->QuestDestinationValue());
    ASSERT_TRUE(StepUntil([&] { return Quests()->ActiveQuest() != first; }, 200)) << "no hold";
    EXPECT_FALSE(Tutorial()->IsTutorShowed());
    EXPECT_FALSE(BuildingCamera()->activeSelf());
}

}  // namespace
