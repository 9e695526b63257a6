#include "LevelRoad.h"
#include "economy/things/Thing.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include "ScreenshotSupport.h"
#include "ui/panels/finish/MineGameFinishPanel.h"
#include "world/cameras/FinishCameraController.h"
#include "world/mining/MiningUnit.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

class Level1ScreenshotsTest : public LevelRoad {
protected:
    bool Shot(const std::string& name, std::vector<unsigned char>& pixels) {
        return TakeScreenshot(engine, DT, name, pixels, width, height);
    }
    Rgb At(const std::vector<unsigned char>& px, int x, int y) const {
        const unsigned char* p = px.data() + (static_cast<size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
    // The pixel a world point is drawn at.
    Rgb AtWorld(const std::vector<unsigned char>& px, const platform::Vector3& world) const {
        const platform::Vector3 v = platform::Camera::main()->WorldToViewportPoint(world);
        return At(px, static_cast<int>(v.x * width), static_cast<int>((1 - v.y) * height));
    }
    int width = 0, height = 0;
};

// The first level as a player sees it in portrait at its start, half built and at its end; the frames go to
// out/ for a look.
TEST_F(Level1ScreenshotsTest, StartMidwayAndEndFrames) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartGameAt(0));
    Steps(40, DT);  // the loading screen fades out

    std::vector<unsigned char> start, midway, finish, end;
    ASSERT_TRUE(Shot("level1-start.png", start));
    EXPECT_EQ(width, 720);
    EXPECT_EQ(height, 1280);
    const Rgb sky = At(start, 360, 20);
    EXPECT_GT(sky.b, sky.r + 30) << "sky at the top";
    const Rgb ground = At(start, 360, 700);
    EXPECT_GT(ground.g, ground.r + 20) << "grass under the player";
    EXPECT_GT(ground.g, ground.b + 20);

    while (Site()->FillRate() < 0.5f)
        ASSERT_TRUE(PlayStep());
    ASSERT_TRUE(Shot("level1-midway.png", midway));
    ASSERT_TRUE(BuildSite(600));
    pilot.Release();
    Steps(20, DT);  // the finish camera circles the house before the level-end panel comes
    ASSERT_TRUE(Shot("level1-finish-camera.png", finish));
    const Rgb house = At(finish, 360, 640);
    EXPECT_FALSE(house.b > house.r + 30 && house.b > house.g) << "the house, not the sky, in the middle";
    Steps(40, DT);
    ASSERT_TRUE(Shot("level1-end.png", end));
    EXPECT_NE(start, end);
}

// The level-end panel as the window shows it: the victory trophy over a heading naming the finished level, the x3
// button marked as an advertisement like the world's offer buttons, and behind the panel the finish camera on the
// finished house.
TEST_F(Level1ScreenshotsTest, LevelEndPanelWithItsHeadingAndAdvertisementMark) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(BuildSite(600));
    pilot.Release();
    auto* panel = platform::Scene::FindObjectOfType<MineGameFinishPanel>(true);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(StepUntil([&] { return panel->gameObject()->activeInHierarchy(); }, 500));
    Steps(60, DT);
    std::vector<unsigned char> end;
    ASSERT_TRUE(Shot("level-end-panel.png", end));

    std::map<std::string, platform::GameObject*> named;
    for (auto* t : panel->gameObject()->GetComponentsInChildren<platform::Transform>(true))
        named[t->gameObject()->Name()] = t->gameObject();
    ASSERT_TRUE(named.count("Heading") && named.count("AdIcon") && named.count("Board"));
    EXPECT_TRUE(named["Heading"]->activeInHierarchy());
    EXPECT_EQ(named["Heading"]->GetComponent<platform::Text>()->text(), "Level complete!");
    EXPECT_EQ(panel->levelText->text(), "Level 1");
    EXPECT_TRUE(named["AdIcon"]->activeInHierarchy()) << "the x3 button is marked as an advertisement";
    EXPECT_EQ(named["AdIcon"]->GetComponentInChildren<platform::Text>()->text(), "AD");
    ASSERT_TRUE(named.count("Trophy"));
    EXPECT_TRUE(named["Trophy"]->activeInHierarchy()) << "the victory model from the preview stage";
    const platform::UiRect trophy = named["Trophy"]->GetComponent<platform::RectTransform>()->ScreenRect();
    int gold = 0;
    for (int y = static_cast<int>(trophy.yMin()); y < static_cast<int>(trophy.yMax()); ++y)
        for (int x = static_cast<int>(trophy.xMin()); x < static_cast<int>(trophy.xMax()); ++x) {
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            const Rgb c = At(end, x, height - 1 - y);
            if (c.r > 180 && c.g > 120 && c.b < c.g - 60) ++gold;
        }
    EXPECT_GT(gold, static_cast<int>(trophy.width * trophy.height / 20)) << "the trophy is drawn";
    // the finished house (the finish camera turns about its centre) stands in view above the board
    const platform::UiRect board = named["Board"]->GetComponent<platform::RectTransform>()->ScreenRect();
    auto* pivot = platform::Scene::FindObjectOfType<FinishCameraController>();
    ASSERT_TRUE(pivot);
    const platform::Vector3 house = platform::Camera::main()->WorldToScreenPoint(pivot->transform()->position());
    EXPECT_GT(house.y, board.yMax()) << "house at " << house.y << ", board up to " << board.yMax();
    EXPECT_LT(house.y, static_cast<float>(height));
}

// Mining at the stone zone with a pile on the back: the pickaxe swings in the right hand and the stones ride on the
// character's back, drawn where they are.
TEST_F(Level1ScreenshotsTest, MiningWithThePileOnTheBack) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    platform::UiSystem::Get().SetScreenSizeSource(nullptr);  // the HUD as the window shows it, over the head
    // No visit of the main building when the first quest is done: the camera stays on the player.
    folders.data.Write("kit_remote_config.json", R"({"abInfo": {"shipTutorIndex": 99}})");
    ASSERT_TRUE(StartGameAt(0));
    auto* unit = Player()->GetComponent<MiningUnit>();
    platform::GameObject* pickaxe = Player()->transform()->Find("Model/ArmR/Pickaxe")->gameObject();
    for (int i = 0; i < 3000 && !(Backpack()->Count() >= 12 && unit->CurrentStage() == MiningUnit::MiningStage::Mining);
         ++i)
        ASSERT_TRUE(PlayStep());
    ASSERT_GE(Backpack()->Count(), 12);
    ASSERT_TRUE(pickaxe->activeInHierarchy());
    pilot.Release();
    Steps(5, DT);  // into the swing

    std::vector<unsigned char> mining;
    ASSERT_TRUE(Shot("level1-mining.png", mining));
    ASSERT_TRUE(pickaxe->activeInHierarchy());
    // A landed stone of the second layer is drawn grey where it lies, not hidden behind the grass.
    const Rgb top = AtWorld(mining, Backpack()->MyThings()[9]->Position());
    EXPECT_LT(std::abs(top.r - top.g), 20) << top.r << " " << top.g << " " << top.b;
    EXPECT_LT(std::abs(top.g - top.b), 20) << top.r << " " << top.g << " " << top.b;
}

}  // namespace
