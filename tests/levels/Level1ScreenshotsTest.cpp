#include "LevelRoad.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"

#include "ScreenshotSupport.h"

#include <cstdlib>
#include <filesystem>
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

}  // namespace
