#include <gtest/gtest.h>

#include "TestSupport.h"

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Rgb {
    int r, g, b;
};

// Runs the demo scene with the given ending and checks the screenshot's colours.
void CheckDemoShot(testing_support::TempDir& dir, const std::string& ending) {
    std::string shot = dir.File("shots/last.png");
    std::string command = std::string("SDL_VIDEODRIVER=offscreen ") + BLOCKYARD_BINARY +
                          " --headless --scene RenderDemo " + ending + " --screenshot " + shot + " --data-dir " +
                          dir.File("data") + " > " + dir.File("out.txt") + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int w = 0, h = 0, channels = 0;
    stbi_set_flip_vertically_on_load(0);
    unsigned char* px = stbi_load(shot.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
    auto at = [&](int x, int y) {
        const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 3;
        return Rgb{p[0], p[1], p[2]};
    };
    auto near = [](Rgb got, Rgb want) {
        return std::abs(got.r - want.r) < 20 && std::abs(got.g - want.g) < 20 && std::abs(got.b - want.b) < 20;
    };
    // From the top: the panel, its bar filled two thirds, the world's ground, the orange button.
    EXPECT_TRUE(near(at(600, 100), {0x1f, 0x2f, 0x57}));
    EXPECT_TRUE(near(at(100, 155), {0x4f, 0xd3, 0x6b}));
    EXPECT_TRUE(near(at(600, 155), {0x0c, 0x15, 0x30}));
    Rgb ground = at(360, 900);
    EXPECT_GT(ground.g, ground.r + 20);
    EXPECT_GT(ground.g, ground.b + 20);
    EXPECT_TRUE(near(at(220, 1140), {0xf0, 0x8a, 0x24}));
    stbi_image_free(px);
}

// The real game, headless, renders the demo scene with its interface and writes the last frame: at the frame
// count given, or when an input script quits.
TEST(BlockyardBinaryTest, HeadlessRunWritesTheScreenshot) {
    for (const char* end : {"--frames 3", "--input-script SCRIPT"}) {
        SCOPED_TRACE(end);
        testing_support::TempDir dir;
        std::ofstream(dir.File("quit.txt")) << "f4 quit\n";
        std::string ending = end;
        if (ending.ends_with("SCRIPT")) ending.replace(ending.size() - 6, 6, dir.File("quit.txt"));
        CheckDemoShot(dir, ending);
    }
}

// Headless frames are 1/60 s of game time each unless --fixed-dt sets their length (the first frame has none).
TEST(BlockyardBinaryTest, HeadlessFramesRunOnAFixedStep) {
    struct Case {
        const char* flags;
        const char* expected;
    };
    for (Case c : {Case{"", "after frame 120, 1.98 s of game time"},
                   Case{"--fixed-dt 0.05", "after frame 120, 5.95 s of game time"}}) {
        testing_support::TempDir dir;
        std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + BLOCKYARD_BINARY +
                              " --headless --scene RenderDemo --frames 120 " + c.flags + " --data-dir " +
                              dir.File("data") + " > " + dir.File("out.txt") + " 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << c.flags;
        std::ifstream log(dir.File("data/blockyard.log"));
        std::stringstream text;
        text << log.rdbuf();
        EXPECT_NE(text.str().find(c.expected), std::string::npos) << c.flags << "\n" << text.str();
    }
}

}  // namespace
