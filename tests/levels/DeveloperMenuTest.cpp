#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "economy/devtools/PerformanceTestController.h"
#include "frame/GameConfig.h"
#include "frame/PlayerData.h"
#include "frame/devtools/DebugPanel.h"
#include "frame/devtools/HidenMenu.h"
#include "frame/levels/LevelsController.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/input/InputScript.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "progression/RidingAnimalsController.h"
#include "ui/widgets/LevelSelectionButton.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

// The developer menu of a level's HUD, with the root configuration's switch set as a developer build would.
class DeveloperMenuTest : public LevelRoad {
protected:
    bool StartWithDebugPanel(bool allowed, int levelIndex = 0) {
        platform::Prefs::SetInt("PP_CLDNX", levelIndex);
        platform::Prefs::SetInt("BMS_CLDKN", 1);
        ::StartGame(engine, "");
        Game::GameConfig()->UseDebugPanel = allowed;
        engine.Scenes().LoadScene("Init");
        return StepUntil(InGame, 1000);
    }
    static DebugPanel* Panel() { return platform::Scene::FindObjectOfType<DebugPanel>(true); }
    static bool Shown() { return Panel() && Panel()->gameObject()->activeInHierarchy(); }
    // Plays input lines, each "+N verb ..." N frames from now, and steps until all have run.
    void Play(const std::vector<std::pair<int, std::string>>& lines) {
        const long f = platform::Time::frameCount();
        std::string text;
        int last = 0;
        for (const auto& [at, line] : lines) {
            text += fmt::format("f{} {}\n", f + at, line);
            last = std::max(last, at);
        }
        auto script = std::make_unique<platform::InputScript>();
        ASSERT_TRUE(script->Parse(text, "menu"));
        engine.AddSystem(std::move(script));
        Steps(last + 2, DT);
    }
    // Three fingers down together and up again after the given frames.
    static std::vector<std::pair<int, std::string>> ThreeFingerTap(int from, int frames) {
        std::vector<std::pair<int, std::string>> lines;
        for (int id = 0; id < 3; ++id)
            lines.push_back({from, fmt::format("touchdown {} {} 900", id, 200 + 150 * id)});
        for (int id = 0; id < 3; ++id)
            lines.push_back({from + frames, fmt::format("touchup {} {} 900", id, 200 + 150 * id)});
        return lines;
    }
    void TearDown() override {
        if (Game::GameConfig()) Game::GameConfig()->UseDebugPanel = false;
        LevelRoad::TearDown();
    }
};

// A brief three-finger tap (DT = 0.04 s a frame) shows the menu and the next hides it; a press held for 1 s does
// nothing, and with the switch off nothing ever shows.
TEST_F(DeveloperMenuTest, ThreeFingerTapTogglesTheMenuOnlyWhenAllowed) {
    ASSERT_TRUE(StartWithDebugPanel(false));
    auto* menu = platform::Scene::FindObjectOfType<HidenMenu>(true);
    ASSERT_NE(menu, nullptr) << "every level's HUD carries the menu";
    Play(ThreeFingerTap(1, 3));
    Play({{1, "key F9"}});
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_FALSE(Shown());

    Game::GameConfig()->UseDebugPanel = true;
    engine.Scenes().LoadScene(Game::LevelsController()->Current()->sceneName);
    engine.Step(DT);  // the scene loads at the end of the frame
    ASSERT_TRUE(StepUntil(InGame, 1000));
    ASSERT_FALSE(Shown());
    Play(ThreeFingerTap(1, 3));
    EXPECT_TRUE(Shown()) << "a tap of 0.12 s";
    Play(ThreeFingerTap(1, 3));
    EXPECT_FALSE(Shown()) << "the second tap hides it";
    Play(ThreeFingerTap(1, 25));
    EXPECT_FALSE(Shown()) << "held for 1 s";
    Play({{1, "touchdown 0 200 900"}, {2, "touchup 0 200 900"}});
    EXPECT_FALSE(Shown()) << "one finger";
    Play({{1, "key F9"}});
    EXPECT_TRUE(Shown()) << "the desktop key";
}

// The panel lists every level of the biomes as "Level N"; its buttons grant money and the riding animals, finish
// the level, and a level button loads that level through the levels controller.
TEST_F(DeveloperMenuTest, PanelButtonsGrantFinishAndJumpToALevel) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    platform::UiSystem::Get().SetScreenSizeSource([] { return platform::Vector2(720, 1280); });  // the window's
    ASSERT_TRUE(StartWithDebugPanel(true));
    Play({{1, "key F9"}});
    ASSERT_TRUE(Shown());
    std::vector<std::string> labels;
    for (auto* button : Panel()->gameObject()->GetComponentsInChildren<LevelSelectionButton>())
        labels.push_back(button->selfText->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Map 5",
                                                "Level 6", "Level 7", "Level 8", "Level 9", "Level 10", "Map 10"}))
        << "both biomes, each closed by the world map; each biome's race counts as a level";
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    EXPECT_TRUE(TakeScreenshot(engine, DT, "developer-menu.png", pixels, width, height));
    // the level buttons end above the first of the panel's own buttons
    platform::UiRect finish;
    for (auto* t : Panel()->gameObject()->GetComponentsInChildren<platform::Transform>())
        if (t->gameObject()->Name() == "FinishLevelButton")
            finish = t->gameObject()->GetComponent<platform::RectTransform>()->ScreenRect();
    ASSERT_GT(finish.width, 0);
    for (auto* button : Panel()->gameObject()->GetComponentsInChildren<LevelSelectionButton>())
        EXPECT_GE(button->GetComponent<platform::RectTransform>()->ScreenRect().yMin(), finish.yMax())
            << button->selfText->text();

    const int money = Game::PlayerMoneyController()->MoneyCount();
    Tap(Panel(), "GiveMoneyButton");
    Steps(2, DT);
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), money + DebugPanel::GRANTED_MONEY);
    Tap(Panel(), "GrantAnimalsButton");
    Steps(2, DT);
    EXPECT_EQ(Game::RidingAnimalsController()->ActiveAnimals().size(), 1u) << "the pig";
    EXPECT_TRUE(platform::Prefs::HasKey(RidingAnimalsController::NUMBERS_KEY));

    Tap(Panel(), "FinishLevelButton");
    Steps(2, DT);
    EXPECT_EQ(Level()->GameState(), GameState::Finished);
    EXPECT_FALSE(Shown());

    Play({{1, "key F9"}});
    ASSERT_TRUE(Shown());
    LevelSelectionButton* third = nullptr;
    for (auto* button : Panel()->gameObject()->GetComponentsInChildren<LevelSelectionButton>())
        if (button->Id() == 3) third = button;  // the building level after the race
    ASSERT_NE(third, nullptr);
    const platform::Vector2 at = third->GetComponent<platform::RectTransform>()->ScreenRect().center();
    platform::UiSystem::Get().QueuePointer(0, platform::PointerPhase::Down, at);
    platform::UiSystem::Get().QueuePointer(0, platform::PointerPhase::Up, at);
    ASSERT_TRUE(StepUntil([] { return InGame() && Game::LevelsController()->Current()->sceneName == "Level3"; }, 2000));
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 3);
    EXPECT_EQ(platform::Prefs::GetInt("PP_CLDNX"), 3);
    EXPECT_FALSE(Shown()) << "the new level starts with the menu hidden";
}

TEST_F(DeveloperMenuTest, PerformanceTestButtonOpensTheTestScene) {
    ASSERT_TRUE(StartWithDebugPanel(true));
    Play({{1, "key F9"}});
    ASSERT_TRUE(Shown());
    Tap(Panel(), "PerformanceTestButton");
    ASSERT_TRUE(StepUntil([] { return platform::Scene::FindObjectOfType<PerformanceTestController>() != nullptr; }));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), DebugPanel::PERFORMANCE_TEST_SCENE);
}

TEST_F(DeveloperMenuTest, FinishWithoutALevelControllerKeepsThePanelOpen) {
    TovikApp::init();
    Game::Init();
    auto* panel = platform::GameObject::Create("DebugPanel")->AddComponent<DebugPanel>();
    engine.Step(DT);
    panel->FinishLevel();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

}  // namespace
