#include "QuestRoad.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "player/units/PlayerMovement.h"
#include "quests/hud/QuestVisualBlock.h"
#include "quests/hud/QuestsPanel.h"
#include "quests/planning/CollectResourceQuestResult.h"
#include "ui/panels/hints/ShowMeHowPanel.h"
#include "world/routing/LandscapeZonesAnchorSearcher.h"

#include "ScreenshotSupport.h"

namespace {

using State = QuestVisualBlock::QuestVisualBlockState;

class QuestsHudTest : public QuestRoad {
protected:
    QuestsHudTest() { standInHud = false; }
    static QuestsPanel* Hud() { return platform::Scene::FindObjectOfType<QuestsPanel>(true); }
};

// The first level played by its quests through the level's own HUD: each quest shows in the block in chain order,
// the controller moves on only after the block has played its finish and paid, and the quest money adds up to
// the level's quest reward.
TEST_F(QuestsHudTest, Level1IsPlayedThroughTheHud) {
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(QuestsReady());
    QuestsPanel* hud = Hud();
    ASSERT_TRUE(hud);
    QuestVisualBlock* block = hud->activeBlock.Get();
    ASSERT_TRUE(block);
    const std::vector<std::string> order = Flat();
    const int money = Game::PlayerMoneyController()->MoneyCount();

    std::vector<std::string> shown;
    int finishes = 0, early = 0;
    BaseQuest* previous = Quests()->ActiveQuest();
    if (previous) shown.push_back(Describe(*previous));
    platform::Subscription changed = Quests()->OnActiveQuestChanged.Subscribe([&] {
        if (previous && (!previous->IsRewardTaken() || finishes != static_cast<int>(shown.size()))) ++early;
        previous = Quests()->ActiveQuest();
        if (previous) shown.push_back(Describe(*previous));
    });
    platform::Subscription finished = block->OnFinishShow.Subscribe([&] { ++finishes; });

    ASSERT_TRUE(PlayQuests(1500)) << Situation();
    EXPECT_EQ(shown, order);
    EXPECT_EQ(early, 0) << "the chain waited for the block";
    EXPECT_EQ(finishes, static_cast<int>(order.size()));
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount() - money,
              Game::LevelsController()->Current()->QuestsSummaryReward);
    EXPECT_FALSE(block->gameObject()->activeSelf()) << "no quest left to show";
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

// A paused HUD holds the chain and hides the block, even once the quest is done; resuming shows the block again,
// which finishes and lets the chain go on.
TEST_F(QuestsHudTest, PauseHoldsTheChain) {
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(QuestsReady());
    ASSERT_TRUE(StepUntil([] { return Quests()->ActiveQuest() != nullptr; }, 10));
    BaseQuest* first = Quests()->ActiveQuest();
    QuestsPanel* hud = Hud();
    hud->SetPause(true);
    EXPECT_FALSE(hud->activeBlock->gameObject()->activeSelf());
    Backpack()->AddDebugThing(first->ThingConfig(), first->QuestDestinationValue());
    ASSERT_TRUE(first->IsCompleted());
    Steps(100, DT);
    EXPECT_EQ(Quests()->ActiveQuest(), first);
    EXPECT_FALSE(hud->ReadyForNextQuest());
    hud->SetPause(false);
    EXPECT_TRUE(hud->activeBlock->gameObject()->activeInHierarchy());
    ASSERT_TRUE(StepUntil([&] { return Quests()->ActiveQuest() != first; }, 200));
    EXPECT_TRUE(first->IsRewardTaken());
}

// Three stages of one kind: the second stage's goal is reached long before its block shows, for everything was
// brought during the first. The block reads the stage's own count as done, never past it, and names the kind.
TEST_F(QuestsHudTest, DeliveryPastTheGoalReadsAsDone) {
    folders.data.Write("kit_remote_config.json", R"({"interstitialsInfo": {"showOnMine": false},
        "patternStagesData": {"Patterns": [{"Name": "Level1Main", "Stages": [
            {"CompleteThings": [{"Thing": "Stone", "Factor": 0.3, "GenerateChildQuests": false}]},
            {"CompleteThings": [{"Thing": "Stone", "Factor": 0.6, "GenerateChildQuests": false}]},
            {"CompleteThings": [{"Thing": "Stone", "Factor": 1, "GenerateChildQuests": false}]}]}]}})");
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(QuestsReady());
    QuestVisualBlock* block = Hud()->activeBlock.Get();
    std::vector<PutResourcesOnMainBuildingQuest*> stages;
    for (const auto& chain : Quests()->QuestChains())
        for (const auto& quest : chain->Quests)
            if (auto* delivery = dynamic_cast<PutResourcesOnMainBuildingQuest*>(quest.get()))
                stages.push_back(delivery);
    ASSERT_GE(stages.size(), 2u) << ::testing::PrintToString(Flat());
    ASSERT_TRUE(StepUntil([&] { return block->ActiveQuest() == stages[0]; }, 100));
    EXPECT_EQ(block->questDescription->text(), "Bring <color=#b24ac8>STONE</color>");

    // The whole kind is brought while the HUD holds the chain at the first stage.
    Hud()->SetPause(true);
    auto* stone = platform::Resources::Load<ThingConfig>("Things/Stone");
    Player()->GetComponent<PlayerMovement>()->TeleportTo(Site()->transform()->position());
    ASSERT_TRUE(StepUntil(
        [&] {
            const int remains = *Site()->RemainsToBringThingCount().Find(stone);
            if (remains > 0 && Backpack()->CountOfThings(stone) == 0) Backpack()->AddDebugThing(stone, remains);
            return remains == 0;
        },
        1000))
        << Situation();
    Hud()->SetPause(false);
    ASSERT_TRUE(StepUntil([&] { return block->ActiveQuest() == stages[1]; }, 200));
    const int span = stages[1]->QuestDestinationValue() - stages[1]->GetBaseValue();
    ASSERT_GT(stages[1]->QuestCurrentValue(), stages[1]->QuestDestinationValue());
    EXPECT_EQ(block->progressText->text(), std::to_string(span) + "/" + std::to_string(span));
    EXPECT_FLOAT_EQ(block->fillLine->fillAmount(), 1);
}

// The first level's start with its first quest on the HUD, as a player sees it; the frame goes to out/.
TEST_F(QuestsHudTest, Level1ScreenshotWithTheQuestBlock) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    platform::UiSystem::Get().SetScreenSizeSource(nullptr);  // the HUD as the window shows it
    ASSERT_TRUE(StartGameAt(0));
    Steps(60, DT);  // the loading screen fades out, the block shows
    QuestVisualBlock* block = Hud()->activeBlock.Get();
    ASSERT_TRUE(block->ActiveQuest());
    EXPECT_EQ(block->progressText->text(), "0/10");
    EXPECT_FALSE(block->questDescription->text().empty());
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "level1-quest-hud.png", pixels, width, height));
    auto* rect = block->gameObject()->GetComponent<platform::RectTransform>();
    const platform::UiRect onScreen = rect->ScreenRect();
    const int x = static_cast<int>(onScreen.xMax() - 12), y = height - 1 - static_cast<int>(onScreen.center().y);
    const unsigned char* p = pixels.data() + (static_cast<size_t>(y) * width + x) * 3;
    EXPECT_LT(p[0], 90) << "the dark block " << onScreen.xMin() << "," << onScreen.yMin() << " " << onScreen.width
                        << "x" << onScreen.height;
    EXPECT_LT(p[1], 110);
}

struct ShowTargetCase {
    int level;
    const char* tapped;  // the hint or the block itself
    const char* shot;
};

class ShowTargetTest : public QuestsHudTest, public testing::WithParamInterface<ShowTargetCase> {};

// A tap on the offered hint, or on the quest block, turns the camera to the active quest's target for a moment and
// back to the player, and the hint goes; the frames before and after the tap go to out/ for a look.
TEST_P(ShowTargetTest, ATapShowsTheQuestTargetAndComesBack) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartGameAt(GetParam().level));
    ASSERT_TRUE(QuestsReady());
    QuestVisualBlock* block = Hud()->activeBlock.Get();
    ShowMeHowPanel* hint = block->showMeHowPanel.Get();
    ASSERT_TRUE(hint);
    ASSERT_TRUE(
        StepUntil([&] { return hint->gameObject()->activeInHierarchy() && hint->selfCanvas->alpha() >= 1; }, 300))
        << "the hint is offered";
    std::optional<CollectResourceQuestResult> target = Quests()->ActiveQuest()->GetQuestTarget();
    ASSERT_TRUE(target && target->Transform);
    const platform::Vector3 look = LandscapeZonesAnchorSearcher()
                                       .GetClosestTransformToPlayer(target->Transform.Get(), target->ZoneConfig)
                                       ->position();
    auto* brain = platform::Camera::main()->GetComponent<platform::CameraBrain>();
    platform::VirtualCamera* follow = brain->ActiveVirtualCamera();
    ASSERT_TRUE(follow);
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    const std::string name = std::string("show-target-") + GetParam().shot;
    if (window) {
        ASSERT_TRUE(TakeScreenshot(engine, DT, name + "-before.png", pixels, width, height));
    }

    Tap(block, GetParam().tapped);
    Steps(2, DT);
    EXPECT_NE(brain->ActiveVirtualCamera(), follow) << "the camera turned away from the player";
    EXPECT_EQ(brain->ActiveVirtualCamera(), Quests()->questTargetCamera.Get());
    platform::Transform* eye = platform::Camera::main()->transform();
    EXPECT_GT(glm::dot(eye->forward(), glm::normalize(look - eye->position())), 0.999f) << "looks at the target";
    EXPECT_FALSE(hint->gameObject()->activeSelf()) << "the hint went";
    if (window) {
        ASSERT_TRUE(TakeScreenshot(engine, DT, name + "-after.png", pixels, width, height));
    }

    // Its waits end on frames, so at this frame time the look lasts somewhat longer than it is set to.
    const int frames = static_cast<int>((Quests()->lockOnTargetTime + 2) / DT);
    EXPECT_TRUE(StepUntil([&] { return brain->ActiveVirtualCamera() == follow; }, frames))
        << "back to the player from "
        << (brain->ActiveVirtualCamera() ? brain->ActiveVirtualCamera()->gameObject()->Name() : "none") << " to "
        << follow->gameObject()->Name();
}

INSTANTIATE_TEST_SUITE_P(Taps, ShowTargetTest,
                         testing::Values(ShowTargetCase{0, "ShowMeHowPanel", "level1-hint"},
                                         ShowTargetCase{0, "QuestBlock", "level1-block"},
                                         ShowTargetCase{6, "ShowMeHowPanel", "highland1-hint"}),
                         [](const testing::TestParamInfo<ShowTargetCase>& info) {
                             std::string n = info.param.shot;
                             std::erase(n, '-');
                             return n;
                         });

}  // namespace

namespace {

// A look at a place in another landscape zone shows the way there: the level's quest camera turns to the first
// connector toward it (Highland 1's ladder up to the ridge, from the valley), not to the place itself.
TEST_F(QuestsHudTest, ALookAtAPlaceInAnotherZoneShowsTheFirstConnectorOfTheWay) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartGameAt(6));
    ASSERT_TRUE(QuestsReady());
    platform::Transform* tree = RidgeTree();
    ASSERT_TRUE(tree);
    LandscapeZoneConfig* ridge = ZoneOf(tree);
    ASSERT_TRUE(ridge);
    ASSERT_NE(ridge, PlayerZone());
    platform::Transform* lead = LandscapeZonesAnchorSearcher().GetClosestTransformToPlayer(tree, ridge);
    ASSERT_TRUE(lead);
    ASSERT_GT(glm::length(lead->position() - tree->position()), 2.0f);

    Quests()->LookOnSpecificTarget(CollectResourceQuestResult(tree, ridge));
    Steps(2, DT);
    platform::VirtualCamera* look = Quests()->questTargetCamera.Get();
    auto* brain = platform::Camera::main()->GetComponent<platform::CameraBrain>();
    EXPECT_EQ(brain->ActiveVirtualCamera(), look);
    ASSERT_TRUE(look->LookAt());
    EXPECT_LT(glm::length(look->LookAt()->position() - lead->position()), 1e-4f);
    platform::Transform* eye = platform::Camera::main()->transform();
    EXPECT_GT(glm::dot(eye->forward(), glm::normalize(lead->position() - eye->position())), 0.999f);
    if (window) {
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(TakeScreenshot(engine, DT, "show-way-highland1.png", pixels, width, height));
    }
}

}  // namespace
