#include "QuestRoad.h"
#include "economy/constructions/BuildableConstruction.h"
#include "platform/core/Resources.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiSystem.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UserUnit.h"
#include "progression/boosts/AspectVisualElement.h"
#include "progression/boosts/CharacterAspectsController.h"
#include "quests/hud/QuestProgressCircle.h"
#include "quests/hud/QuestsPanel.h"
#include "quests/hud/UiMaintTarget.h"

#include "ScreenshotSupport.h"

#include <set>

namespace {

class LevelProgressBarTest : public QuestRoad {
protected:
    static UiMaintTarget* Bar() { return platform::Scene::FindObjectOfType<UiMaintTarget>(); }
    // One flag per group, in the order of GroupInfos. A group without a circle reads as false, the
    // same as a circle that has not turned yet. The bar must already be in the scene.
    static std::vector<bool> Circles() {
        std::vector<bool> done;
        for (const auto& info : Bar()->GroupInfos())
            done.push_back(info.Circle && info.Circle->CurrentValue());
        return done;
    }
};

// The third level in two remote stages: a circle ends each stage's quests on the bar, which fills with the quests
// done, and a stage's circle turns once all its quests are; the level counter names the level.
TEST_F(LevelProgressBarTest, FillsWithTheQuestsAndMarksEachStage) {
    // Goes in before the level starts, under the same name SetUp uses, so the interstitial switch
    // is repeated beside the stages.
    folders.data.Write("kit_remote_config.json", R"({"interstitialsInfo": {"showOnMine": false},
        "patternStagesData": {"Patterns": [{"Name": "Level3Main", "Stages": [
            {"CompleteThings": [{"Thing": "Planks", "Factor": 0.5, "GenerateChildQuests": true}]},
            {"CompleteThings": [{"Thing": "Brick", "Factor": 1, "GenerateChildQuests": false}]}]}]}})");
    ASSERT_TRUE(StartGameAt(3));
    ASSERT_TRUE(QuestsReady());
    UiMaintTarget* bar = Bar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->levelCounter->text(), "Level 4");
    // The total counts quests over all chains, the other only those of the front chain, which the
    // test takes as the first stage.
    const int total = static_cast<int>(Flat().size());
    const int first = static_cast<int>(Quests()->QuestChains().front()->Quests.size());
    ASSERT_EQ(bar->TottalCount(), total);
    ASSERT_EQ(bar->GroupInfos().size(), 2u);
    EXPECT_EQ(bar->GroupInfos()[0].QuestsCount, first);
    const float width = bar->progressImage->gameObject()->GetComponent<platform::RectTransform>()->rect().width;
    const auto at = [&](int i) {
        return bar->GroupInfos()[i].Circle->gameObject()->GetComponent<platform::RectTransform>()->anchoredPosition().x;
    };
    // A circle stands where the fill will be once its stage is done: with 3 of 4 quests in the
    // first stage and a bar 200 wide, the circles sit at 150 and 200.
    EXPECT_FLOAT_EQ(at(0), width * first / total);
    EXPECT_FLOAT_EQ(at(1), width);
    EXPECT_EQ(Circles(), (std::vector<bool>{false, false}));
    EXPECT_EQ(bar->progressImage->fillAmount(), 0);

    // The panel comes only now, so the empty bar above is checked before a quest can become
    // active.
    AddPanel();
    for (int done = 0; done < first; ++done) {
        // There may be no active quest for a while between two quests, and the wait at the end of
        // the loop accepts that gap as a change.
        ASSERT_TRUE(StepUntil([] { return Quests()->ActiveQuest() != nullptr; }, 20));
        BaseQuest* active = Quests()->ActiveQuest();
        active->FinishImmideatelly();
        // Without this wait the next round could finish the same quest again and count it twice.
        ASSERT_TRUE(StepUntil([&] { return Quests()->ActiveQuest() != active; }, 20));
    }
    // The fill may take many steps to arrive. Waiting for at least the mark and then comparing for
    // equality also catches a fill that runs past it.
    ASSERT_TRUE(StepUntil([&] { return bar->progressImage->fillAmount() >= static_cast<float>(first) / total; }, 60));
    EXPECT_FLOAT_EQ(bar->progressImage->fillAmount(), static_cast<float>(first) / total) << "lands on the mark";
    EXPECT_EQ(Circles(), (std::vector<bool>{true, false}));
}

// The second level's start: the level counter and the bar above the quest block, the sawmill still a site.
TEST_F(LevelProgressBarTest, Level2ScreenshotWithTheProgressBar) {
    standInHud = false;
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartGameAt(1));
    Steps(60, DT);
    ASSERT_TRUE(Bar());
    EXPECT_EQ(Bar()->levelCounter->text(), "Level 2");
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "level2-quest-progress.png", pixels, width, height));

    // Beside the sawmill's site: its plot and the counter of what it still takes.
    auto* site = platform::Scene::FindObjectOfType<BuildableConstruction>();
    ASSERT_TRUE(site);
    // The offset leaves the player about 3.6 units from the site's position, beside the plot
    // rather than on it.
    Player()->GetComponent<PlayerMovement>()->TeleportTo(site->transform()->position() + platform::Vector3(2, 0, -3));
    Steps(30, DT);
    ASSERT_TRUE(TakeScreenshot(engine, DT, "level2-sawmill-site.png", pixels, width, height));
}

// The tenth level with every boost running: "Level 10" stands on one line inside its box, and the box keeps clear
// of the boost icons with their timers and of the bar; each timer shows a picture of its own, none a plain shape.
TEST_F(LevelProgressBarTest, TwoDigitLevelLabelFitsAndKeepsClearOfTheBoostTimers) {
    standInHud = false;
    // Kept as a flag because only the picture at the end needs the window.
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartGameAt(10));
    ASSERT_TRUE(Bar());
    platform::Text* label = Bar()->levelCounter.Get();
    EXPECT_EQ(label->text(), "Level 10");
    auto* aspects = Player()->GetComponent<CharacterAspectsController>();
    for (AspectType type : {AspectType::EnchantedTools, AspectType::Backpack, AspectType::RidingAnimal,
                            AspectType::SeveralFarmers, AspectType::UpgradeSeveralFactories})
        aspects->AddAspect(type, false, false);
    Steps(60, DT);

    const auto& font = platform::UiSystem::Get().Font();
    const platform::UiRect box = label->rectTransform()->rect();
    const auto lines = label->Layout(box.width, font);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_LE(lines.front().width, box.width);
    // Two boxes are apart when one ends at or before the other's start on either axis, so touching
    // edges pass: x ranges 0 to 100 and 100 to 140 are apart, while 0 to 100 and 90 to 140 are
    // apart only if their heights do not overlap.
    const auto apart = [](const platform::UiRect& a, const platform::UiRect& b) {
        return a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
    };
    const platform::UiRect at = label->rectTransform()->ScreenRect();
    const auto icons = platform::Scene::FindObjectsOfType<AspectVisualElement>();
    // Keeps the loops below from passing on an empty list; five aspects were added, but only three
    // icons are demanded.
    EXPECT_GE(icons.size(), 3u);
    for (AspectVisualElement* icon : icons) {
        const platform::UiRect r = icon->gameObject()->GetComponent<platform::RectTransform>()->ScreenRect();
        EXPECT_TRUE(apart(at, r)) << "label " << at.x << "," << at.y << " " << at.width << "x" << at.height << " icon "
                                  << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
    // Holds addresses, so two icons sharing a sprite leave the set smaller than the icon list.
    std::set<platform::Sprite*> pictures;
    for (AspectVisualElement* icon : icons) {
        platform::Sprite* picture = icon->mainImage->sprite;
        ASSERT_TRUE(picture);
        for (const char* plain : {"Sprites/Circle", "Sprites/Square", "Sprites/Rounded"})
            EXPECT_NE(picture, platform::Resources::Load<platform::Sprite>(plain)) << plain;
        pictures.insert(picture);
    }
    EXPECT_EQ(pictures.size(), icons.size());
    const platform::UiRect bar = Bar()->progressImage->rectTransform()->ScreenRect();
    for (AspectVisualElement* icon : icons)
        EXPECT_TRUE(apart(bar, icon->gameObject()->GetComponent<platform::RectTransform>()->ScreenRect()));
    if (!window) return;
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "level10-hud-boosts.png", pixels, width, height));
}

}  // namespace
