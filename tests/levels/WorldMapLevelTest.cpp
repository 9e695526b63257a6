#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "frame/PlayerData.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/levels/LoadingController.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "ui/panels/finish/MineGameFinishPanel.h"
#include "ui/panels/money/InsufficientFundsPanel.h"
#include "worldmap/BackEventTrigger.h"
#include "worldmap/BuildPanel.h"
#include "worldmap/CameraZoomFromUI.h"
#include "worldmap/MapBiomIncomeController.h"
#include "worldmap/MapBiomIncomeData.h"
#include "worldmap/MapButton.h"
#include "worldmap/SlideMoveCamera.h"
#include "worldmap/UiMapBiomIncomeButton.h"
#include "worldmap/UiMapBiomIncomePanel.h"
#include "worldmap/WorldMapBuilding.h"
#include "worldmap/WorldMapController.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using platform::LogLevel;

// The game played from the last level of the first biome onto the world map and beyond.
class WorldMapLevelTest : public LevelRoad {
protected:
    static WorldMapController* Map() { return platform::Scene::FindObjectOfType<WorldMapController>(); }
    static WorldMapBuilding* BuildingOf(const std::string& level) {
        for (auto* b : platform::Scene::FindObjectsOfType<WorldMapBuilding>(true))
            if (b->GetLevelInfo() && b->GetLevelInfo()->SceneName() == level) return b;
        return nullptr;
    }
    static MapButton* HudMapButton() { return platform::Scene::FindObjectOfType<MapButton>(true); }
    bool OnMap() {
        return StepUntil(
            [&] {
                return engine.Scenes().ActiveSceneName() == "WorldMap" && Map() &&
                       !Game::LoadingController()->IsShowed();
            },
            2000);
    }
    // The frame as the player sees it, when the machine can draw.
    void Shot(const std::string& name) {
        if (!drawing) return;
        std::vector<unsigned char> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(TakeScreenshot(engine, DT, name, pixels, w, h)) << name;
    }
    // Opened from the second level, the map builds the first level's building, then hands the controls back.
    bool OpenMapEarly() {
        if (!StartGameAt(1)) return false;
        Game::LevelsController()->LoadMapMeta();
        return OnMap();
    }
    // The mouse moved to a point and the wheel turned there, as a desktop sends it.
    static void Wheel(const platform::Vector2& at, float notches) {
        platform::InputEvent move{platform::InputEvent::Type::PointerMove};
        move.position = at;
        platform::Input::Queue(move);
        platform::InputEvent wheel{platform::InputEvent::Type::Wheel};
        wheel.scroll = platform::Vector2(0, notches);
        platform::Input::Queue(wheel);
    }
    // A screen point where nothing of the interface but the map's pointer receiver lies.
    static platform::Vector2 OpenGround() {
        auto* back = platform::Scene::FindObjectOfType<BackEventTrigger>();
        const platform::UiRect screen = back->GetComponent<platform::RectTransform>()->ScreenRect();
        for (float fy : {0.45f, 0.55f, 0.35f, 0.65f})
            for (float fx : {0.5f, 0.3f, 0.7f}) {
                const platform::Vector2 at(screen.x + screen.width * fx, screen.y + screen.height * fy);
                if (platform::UiSystem::Get().Raycast(at) == back->gameObject()) return at;
            }
        ADD_FAILURE() << "no open ground on the map's screen";
        return screen.center();
    }
    // Every island's income button lies whole on the screen and clear of the build button; on a later visit
    // (built) the buildings of the biome the view turns to are seen and not under the build button either.
    static void ExpectIslandsClearOfTheBuildButton(bool built) {
        auto* back = platform::Scene::FindObjectOfType<BackEventTrigger>();
        const platform::UiRect screen = back->GetComponent<platform::RectTransform>()->ScreenRect();
        auto* buildPanel = platform::Scene::FindObjectOfType<BuildPanel>();
        platform::RectTransform* build = nullptr;
        for (auto* t : buildPanel->gameObject()->GetComponentsInChildren<platform::Transform>(true))
            if (t->gameObject()->Name() == "BuildButton")
                build = t->gameObject()->GetComponent<platform::RectTransform>();
        ASSERT_TRUE(build);
        const platform::UiRect button = build->ScreenRect();
        const auto apart = [](const platform::UiRect& a, const platform::UiRect& b) {
            return a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
        };
        auto* income = platform::Scene::FindObjectOfType<UiMapBiomIncomePanel>();
        ASSERT_FALSE(income->Buttons().empty());
        for (const auto& tag : income->Buttons()) {
            const platform::UiRect r = tag->GetComponent<platform::RectTransform>()->ScreenRect();
            EXPECT_TRUE(r.xMin() >= screen.xMin() && r.xMax() <= screen.xMax() && r.yMin() >= screen.yMin() &&
                        r.yMax() <= screen.yMax())
                << "tag at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
            EXPECT_TRUE(apart(r, button)) << "tag at " << r.x << "," << r.y << " under the build button";
        }
        if (!built) return;
        platform::Camera* camera = platform::Camera::main();
        ASSERT_TRUE(camera);
        int seen = 0;
        for (auto* building : platform::Scene::FindObjectsOfType<WorldMapBuilding>())
            if (building->IsBuilt()) {
                const platform::Vector3 at = camera->WorldToScreenPoint(building->MiddlePosition());
                const platform::Vector2 point(at.x, at.y);
                if (!screen.Contains(point)) continue;
                ++seen;
                EXPECT_FALSE(button.Contains(point)) << building->gameObject()->Name() << " under the build button";
            }
        EXPECT_GE(seen, 4) << "the built island in view";
    }
    bool drawing = false;
};

TEST_F(WorldMapLevelTest, FinishingTheBiomeBuildsItsLastLevelOnTheMapThenPlayGoesOn) {
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(4));
    EXPECT_FALSE(HudMapButton()->gameObject()->activeSelf()) << "no map button before the first map level";
    HudMapButton()->ShowFinger();  // the insufficient-funds panel finds no button to point at
    ASSERT_TRUE(BuildSite(900));
    ASSERT_TRUE(StepUntil([] { return Level()->GameState() == GameState::Finished; }, 200));
    auto* finish = platform::Scene::FindObjectOfType<MineGameFinishPanel>(true);
    ASSERT_TRUE(StepUntil([&] { return finish->gameObject()->activeInHierarchy(); }, 500));
    ASSERT_TRUE(StepUntil([&] { return finish->proceedGroup->alpha() >= 1; }, 500));
    Tap(finish, "NextButton");
    ASSERT_TRUE(OnMap()) << engine.Scenes().ActiveSceneName() << (Map() ? " with" : " without") << " its controller";
    EXPECT_EQ(platform::Prefs::GetInt("PP_CLDNX"), 5) << "the map is the player's level now";
    drawing = OpenGameWindow(engine);
    if (drawing) platform::UiSystem::Get().SetScreenSizeSource(nullptr);  // the interface as the window shows it

    // The new building grows back from nothing; the earlier levels stand built, the build panel waits.
    WorldMapBuilding* fresh = BuildingOf("Level4");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(Map()->IsBuildSequenceRunning());
    for (const char* level : {"Level1", "Level2", "Level3", "Level4"})
        EXPECT_TRUE(BuildingOf(level)->IsBuilt()) << level;
    auto* slide = platform::Scene::FindObjectOfType<SlideMoveCamera>();
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(slide->enabled()) << "no sliding during the build";
    auto* buildPanel = platform::Scene::FindObjectOfType<BuildPanel>();
    ASSERT_NE(buildPanel, nullptr);
    EXPECT_FALSE(buildPanel->IsFullShowed());
    Steps(10, DT);
    EXPECT_LT(fresh->Anchor()->localScale().x, 0.01f) << "hidden for the first second";
    Steps(20, DT);
    EXPECT_GT(fresh->Anchor()->localScale().x, 0.3f) << "then growing";
    Shot("worldmap-building.png");
    ASSERT_TRUE(StepUntil([] { return !Map()->IsBuildSequenceRunning(); }, 200));
    EXPECT_TRUE(slide->enabled());
    EXPECT_EQ(platform::Prefs::GetInt(WorldMapController::LAST_OPENED_KEY), 4);
    EXPECT_EQ(fresh->Anchor()->childCount(), static_cast<int>(fresh->GetLevelInfo()->MainPattern()->Nodes.size()));
    Steps(40, DT);
    EXPECT_NEAR(fresh->Anchor()->localScale().x, 1, 0.01f);
    EXPECT_TRUE(buildPanel->IsFullShowed());
    Shot("worldmap-built.png");
    ExpectIslandsClearOfTheBuildButton(false);

    // Four buildings earn 0.2 a second: after a whole tick of 10 s there are 2 to claim.
    auto* income = platform::Scene::FindObjectOfType<UiMapBiomIncomePanel>();
    ASSERT_NE(income, nullptr);
    ASSERT_EQ(income->Controllers().size(), 1u);
    EXPECT_EQ(income->Buttons().size(), 1u);
    Steps(300, DT);
    EXPECT_EQ(income->Controllers()[0]->CurrentMoneyForAdd(1), 2);
    Tap(income, "IncomeButton");
    Steps(2, DT);
    ASSERT_TRUE(income->IsClaimWindowOpen());
    Steps(15, DT);
    EXPECT_FALSE(buildPanel->IsFullShowed()) << "the build panel steps aside for the claim window";
    Shot("worldmap-income.png");
    const int money = Game::PlayerMoneyController()->MoneyCount();
    Tap(income, "ClaimButton");
    Steps(2, DT);
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), money + 2);
    EXPECT_FALSE(income->IsClaimWindowOpen());

    // The biome has waited 200 s when the next level starts: past the alert threshold of 180 s.
    MapBiomIncomeData::BiomInfo meadow = Game::MapBiomIncomeData()->Get("Meadow");
    meadow.LastGetTime.Ticks -= 200 * DateTime::TICKS_PER_SECOND;
    Game::MapBiomIncomeData()->Set(meadow);

    // The build button completes the map level and goes on to the next biome.
    ASSERT_TRUE(StepUntil([&] { return buildPanel->IsFullShowed(); }, 100));
    Tap(buildPanel, "BuildButton");
    ASSERT_TRUE(StepUntil([&] { return engine.Scenes().ActiveSceneName() == "Highland1" && InGame(); }, 2000));
    EXPECT_EQ(platform::Prefs::GetInt("PP_CLDNX"), 6);
    MapButton* button = HudMapButton();
    ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << "the map button, once the map was reached";
    Steps(2, DT);
    EXPECT_TRUE(button->alertObject->activeSelf()) << "the alert is lit at once";
    // Sent to the map for money, the finger points at the button for 2 s.
    GameUIController::Instance()->InsufficientFundsPanel()->Show();
    static_cast<InsufficientFundsPanel*>(GameUIController::Instance()->InsufficientFundsPanel())->ShowMapButton();
    EXPECT_TRUE(button->tutorialFinger->activeSelf());
    Steps(20, DT);
    Shot("level-map-button.png");
    Steps(40, DT);
    EXPECT_FALSE(button->tutorialFinger->activeSelf());

    // Opened from a building level, the map plays no animation and its button leads back without completing.
    Tap(button, "MapButton");
    ASSERT_TRUE(OnMap());
    EXPECT_FALSE(Map()->IsBuildSequenceRunning());
    // The biome is past a tenth of its cap: the claim window opens by itself.
    income = platform::Scene::FindObjectOfType<UiMapBiomIncomePanel>();
    ASSERT_TRUE(StepUntil([&] { return income->IsClaimWindowOpen(); }, 100));
    Tap(income, "CloseButton");
    Steps(2, DT);
    EXPECT_FALSE(income->IsClaimWindowOpen());
    buildPanel = platform::Scene::FindObjectOfType<BuildPanel>();
    ASSERT_TRUE(StepUntil([&] { return buildPanel->IsFullShowed(); }, 100));
    Shot("worldmap-second-visit.png");
    ExpectIslandsClearOfTheBuildButton(true);
    Tap(buildPanel, "BuildButton");
    ASSERT_TRUE(StepUntil([&] { return engine.Scenes().ActiveSceneName() == "Highland1" && InGame(); }, 2000));
    EXPECT_EQ(platform::Prefs::GetInt("PP_CLDNX"), 6);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Opened early from the second level: the first level stands built (seen here for the first time, so it builds
// itself), the current one is a site with its corner markers; the next level is the race, which has no building,
// so the third and the fourth are not shown yet.
TEST_F(WorldMapLevelTest, OpenedEarlyTheMapShowsSitesOfTheComingLevels) {
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(1));
    drawing = OpenGameWindow(engine);
    if (drawing) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    Game::LevelsController()->LoadMapMeta();
    ASSERT_TRUE(OnMap());
    EXPECT_TRUE(BuildingOf("Level1")->IsBuilt());
    for (const char* site : {"Level2"}) {
        EXPECT_TRUE(BuildingOf(site)->gameObject()->activeSelf()) << site;
        EXPECT_FALSE(BuildingOf(site)->IsBuilt()) << site;
        EXPECT_TRUE(BuildingOf(site)->buildingCornersRoot->GetChild(0)->gameObject()->activeSelf()) << site;
    }
    EXPECT_FALSE(BuildingOf("Level3")->gameObject()->activeSelf());
    EXPECT_FALSE(BuildingOf("Level4")->gameObject()->activeSelf());
    EXPECT_TRUE(Map()->IsBuildSequenceRunning());
    // 1 s hidden, the salute at 1.25 s, the glide to the next site from 3.25 s, the panel at 4.4 s.
    ASSERT_TRUE(StepUntil([] { return !Map()->IsBuildSequenceRunning(); }, 300));
    EXPECT_EQ(platform::Prefs::GetInt(WorldMapController::LAST_OPENED_KEY), 0);
    Steps(30, DT);
    Shot("worldmap-sites.png");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// On a desktop the wheel zooms the map between its heights, but not during the build animation and not over the
// map's buttons.
TEST_F(WorldMapLevelTest, TheMouseWheelZoomsTheMapOverOpenGround) {
    platform::LogCapture log;
    ASSERT_TRUE(OpenMapEarly());
    auto* zoom = platform::Scene::FindObjectOfType<CameraZoomFromUI>();
    ASSERT_NE(zoom, nullptr);
    platform::Transform* camera = zoom->transform();
    ASSERT_TRUE(Map()->IsBuildSequenceRunning());
    float height = camera->position().y;
    Wheel(OpenGround(), 3);
    Steps(2, DT);
    EXPECT_FLOAT_EQ(camera->position().y, height) << "no zoom while the buildings build";
    ASSERT_TRUE(StepUntil([] { return !Map()->IsBuildSequenceRunning(); }, 300));
    Steps(10, DT);

    height = camera->position().y;
    const platform::Vector3 forward = camera->forward();
    Wheel(OpenGround(), 1);
    Steps(1, DT);
    const float step = zoom->moveZoomStrength * zoom->wheelZoomStep;
    EXPECT_NEAR(camera->position().y, height + forward.y * step, 1e-3f) << "a notch away zooms in along the view";
    Wheel(OpenGround(), 100);
    Steps(1, DT);
    EXPECT_NEAR(camera->position().y, zoom->minY, 1e-3f);
    Wheel(OpenGround(), -100);
    Steps(1, DT);
    EXPECT_NEAR(camera->position().y, zoom->maxY, 1e-3f);

    height = camera->position().y;
    auto* buildButton = platform::Scene::FindObjectOfType<BuildPanel>();
    for (auto* t : buildButton->gameObject()->GetComponentsInChildren<platform::Transform>())
        if (t->gameObject()->Name() == "BuildButton")
            Wheel(t->gameObject()->GetComponent<platform::RectTransform>()->ScreenRect().center(), 2);
    Steps(1, DT);
    EXPECT_FLOAT_EQ(camera->position().y, height) << "the wheel over a button leaves the view";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The build button pops in as the map hands the controls back; the income button's coin pulses on each whole
// tick of the biome and the bar under it follows the biome's progress with the claim window closed.
TEST_F(WorldMapLevelTest, TheBuildButtonPopsInAndTheIncomeButtonFollowsTheTicks) {
    platform::LogCapture log;
    ASSERT_TRUE(OpenMapEarly());
    drawing = OpenGameWindow(engine);
    if (drawing) platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    auto* buildPanel = platform::Scene::FindObjectOfType<BuildPanel>();
    ASSERT_TRUE(buildPanel->showBuildButtonAnimator);
    ASSERT_TRUE(StepUntil([] { return !Map()->IsBuildSequenceRunning(); }, 300));
    EXPECT_TRUE(buildPanel->showBuildButtonAnimator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    Steps(20, DT);
    EXPECT_TRUE(buildPanel->showBuildButtonAnimator->GetCurrentAnimatorStateInfo(0).IsName("Shown"));
    EXPECT_NEAR(buildPanel->showBuildButtonAnimator->transform()->localScale().x, 1, 1e-3f);

    auto* income = platform::Scene::FindObjectOfType<UiMapBiomIncomePanel>();
    ASSERT_EQ(income->Controllers().size(), 1u);
    ASSERT_TRUE(income->diamondTickAnimator);
    ASSERT_TRUE(income->alwaysUpdateProgress);
    const MapBiomIncomeController* biom = income->Controllers()[0].Get();
    std::vector<float> ticks;  // the biome's seconds at each pulse
    bool pulsing = false;
    for (int i = 0; i < 25 / DT; ++i) {
        Steps(1, DT);
        const bool now = income->diamondTickAnimator->GetCurrentAnimatorStateInfo(0).IsName("Tick");
        if (now && !pulsing) ticks.push_back(biom->CurrentSeconds());
        if (now && !pulsing && ticks.size() == 2) {
            Steps(2, DT);  // at the top of the pulse
            Shot("worldmap-income-tick.png");
        }
        pulsing = now;
    }
    ASSERT_GE(ticks.size(), 2u);
    for (float at : ticks)
        EXPECT_NEAR(std::remainder(at, 10.0f), 0, 2 * DT) << at << " s: on a whole tick";
    EXPECT_FALSE(income->IsClaimWindowOpen());
    EXPECT_GT(income->alwaysUpdateProgress->fillAmount(), 0);
    EXPECT_NEAR(income->alwaysUpdateProgress->fillAmount(), income->GetMediumProgress(), 1e-3f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
