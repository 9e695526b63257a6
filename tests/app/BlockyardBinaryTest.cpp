/*
 * Runs the built game as a child process through the shell, with an offscreen video driver and a
 * temporary data folder, and judges each run from outside: by its exit code, its captured output,
 * its log and the screenshot it writes. std::system waits for the child, so each run has to end by
 * itself, at a frame count or at a script's quit. Paths go into the commands unquoted and so must
 * hold no spaces or shell characters.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

#include <stb_image.h>

#include <sys/stat.h>
#include <sys/wait.h>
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
    // The shots folder is not made here, so the image can be loaded below only if the game creates
    // the parent folder itself.
    std::string shot = dir.File("shots/last.png");
    std::string command = std::string("SDL_VIDEODRIVER=offscreen ") + BLOCKYARD_BINARY +
                          " --headless --scene RenderDemo " + ending + " --screenshot " + shot + " --data-dir " +
                          dir.File("data") + " > " + dir.File("out.txt") + " 2>&1";
    // A failed ASSERT leaves only this function, not the test that called it: the caller's loop
    // still goes on to its next ending.
    ASSERT_EQ(std::system(command.c_str()), 0);
    int w = 0, h = 0, channels = 0;
    // The flip setting is global to stb_image, so it is set before loading: row 0 must be the top
    // row for the sample points below. Asking for 3 channels drops any alpha and fixes a pixel at
    // 3 bytes.
    stbi_set_flip_vertically_on_load(0);
    unsigned char* px = stbi_load(shot.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
    // Rows follow each other without padding: (600, 100) in a 720 wide image is pixel 100 * 720 +
    // 600 = 72600, at byte 217800.
    auto at = [&](int x, int y) {
        const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 3;
        return Rgb{p[0], p[1], p[2]};
    };
    // Each channel may be off by up to 19 either way: a wanted 0x1f, which is 31, accepts 12 to
    // 50.
    auto near = [](Rgb got, Rgb want) {
        return std::abs(got.r - want.r) < 20 && std::abs(got.g - want.g) < 20 && std::abs(got.b - want.b) < 20;
    };
    // From the top: the panel, its bar filled two thirds, the world's ground, the orange button.
    EXPECT_TRUE(near(at(600, 100), {0x1f, 0x2f, 0x57}));
    EXPECT_TRUE(near(at(100, 155), {0x4f, 0xd3, 0x6b}));
    EXPECT_TRUE(near(at(600, 155), {0x0c, 0x15, 0x30}));
    // For the ground only green's lead of more than 20 over red and blue is checked, not an exact
    // colour.
    Rgb ground = at(360, 900);
    EXPECT_GT(ground.g, ground.r + 20);
    EXPECT_GT(ground.g, ground.b + 20);
    EXPECT_TRUE(near(at(220, 1140), {0xf0, 0x8a, 0x24}));
    stbi_image_free(px);
}

// A file that cannot be opened gives an empty string and no error, so a caller comparing two files
// has to rule out empty ones.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The game's resources with scenes and templates of one's own beside the real ones.
void MirrorResources(const testing_support::TempDir& dir) {
    namespace fs = std::filesystem;
    fs::path real = fs::path(BLOCKYARD_SOURCE_DIR) / "resources";
    for (const auto& entry : fs::directory_iterator(real)) {
        std::string name = entry.path().filename().string();
        // These two become real folders with one link per entry, so a test can add files beside
        // the real ones without writing into the source tree. A file written under a name that
        // already exists would go through the link and overwrite the real resource.
        if (name != "scenes" && name != "templates") {
            fs::create_directory_symlink(entry.path(), dir.path() / name);
            continue;
        }
        fs::create_directories(dir.path() / name);
        for (const auto& inner : fs::directory_iterator(entry.path()))
            fs::create_symlink(inner.path(), dir.path() / name / inner.path().filename());
    }
}

// The real game, headless, with hostile flags and files: each is refused or logged, and the run's exit code says
// whether what was asked was done.
TEST(BlockyardBinaryTest, HostileFlagsAndFilesAreRefusedOrLogged) {
    testing_support::TempDir dir;
    testing_support::TempDir resources;
    MirrorResources(resources);
    resources.Write("scenes/Hostile.json", R"({"objects": [{"name": 5}, {"name": "Selfish", "template":
        "templates/Self"}, {"name": "Camera", "components": [{"type": "Camera"}]}]})");
    resources.Write("templates/Self.json", R"({"name": "Self", "children": [{"template": "templates/Self"}]})");
    // 100001 numbers in 200001 characters: a message that quoted the value whole would break the
    // line limit checked at the end of the loop.
    std::string wide = "1";
    for (int i = 0; i < 100000; ++i)
        wide += ",1";
    // The brackets are never closed, so the expected message about 128 levels shows that the depth
    // limit stopped the reader before it reached the end of the text.
    const std::string deep(70000, '[');
    // 4294967297 is 2^32 + 1 and would turn into F1 if it were cut to 32 bits.
    dir.Write("keys.script", "f1 key F99999999999\nf1 key F4294967297\nf1 key F13\nf2 quit\n");
    std::filesystem::create_directories(dir.File("a-folder"));
    // Opening a FIFO with nobody at its other end normally blocks, so a run that simply opened
    // this path would hang, and the test with it.
    ASSERT_EQ(::mkfifo(dir.File("a-fifo").c_str(), 0600), 0);
    struct Case {
        std::string name;
        std::string flags;
        std::string kitSettings;   // written as the data folder's kit_settings.json when not empty
        std::string remoteConfig;  // kit_remote_config.json
        // In the table 2 goes with a refused flag value or scene, 1 with a screenshot that could
        // not be written, and 0 with a problem that was logged while the run carried on.
        int exitCode;
        std::string logged;
    } cases[] = {
        {"frames-negative", "--frames -1", "", "", 2, "--frames -1 is below 0"},
        {"width-zero", "--width 0", "", "", 2, "--width 0 is outside 16 to 8192 pixels"},
        {"height-huge", "--height 8193", "", "", 2, "--height 8193 is outside 16 to 8192 pixels"},
        {"seed-negative", "--seed -1", "", "", 2, "--seed -1 is not a whole number from 0 to 2^64 - 1"},
        {"seed-huge", "--seed 18446744073709551616", "", "", 2, "--seed 18446744073709551616 is not a whole"},
        {"screenshot-unwritable", "--screenshot " + dir.File("keys.script") + "/x.png", "", "", 1,
         "Can't write the screenshot"},
        {"script-device", "--input-script /dev/zero", "", "", 0, "\"/dev/zero\": not a regular file"},
        {"script-folder", "--input-script " + dir.File("a-folder"), "", "", 0, "not a regular file"},
        {"script-keys", "--input-script " + dir.File("keys.script"), "", "", 0,
         "keys.script:2: can't read the input line \"f1 key F4294967297\""},
        {"remote-deep", "", "", R"({"levels": )" + deep + "}", 0,
         "remote configuration \"" + dir.File("remote-deep/kit_remote_config.json") +
             "\" cannot be read (nested deeper than 128 levels)"},
        {"kit-deep", "", R"({"adPlacements": {"a": )" + deep + "}}", "", 0, "nested deeper than 128 levels"},
        {"kit-wide", "", R"({"adPlacements": {"a": [)" + wide + "]}}", "", 0,
         "seconds, not array [1,1,1,1,1,1,1,1,1,1"},
        {"scene-hostile", "--resources " + resources.str() + " --scene Hostile", "", "", 0,
         "template \"" + resources.File("templates/Self.json") + "\" includes itself"},
        {"scene-outside", "--scene ../scenes/RenderDemo", "", "", 2,
         "The scene \"../scenes/RenderDemo\" does not exist"},
        {"kit-settings-fifo", "--kit-settings " + dir.File("a-fifo"), "", "", 0, "(not a regular file"},
        {"screenshot-fifo", "--screenshot " + dir.File("a-fifo"), "", "", 1, "something other than a file is there"},
    };
    for (const Case& c : cases) {
        // The case's name is also its data folder's, so names must differ; the message expected
        // for remote-deep contains that path.
        std::string data = dir.File(c.name);
        std::filesystem::create_directories(data);
        if (!c.kitSettings.empty()) dir.Write(c.name + "/kit_settings.json", c.kitSettings);
        if (!c.remoteConfig.empty()) dir.Write(c.name + "/kit_remote_config.json", c.remoteConfig);
        std::string out = dir.File(c.name + ".txt");
        // Four frames bound each run, unless the case passes a frame count of its own to be
        // tested.
        std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + BLOCKYARD_BINARY +
                              " --headless --data-dir " + data + " " + c.flags +
                              (c.flags.find("--frames") == std::string::npos ? " --frames 4" : "") + " > " + out +
                              " 2>&1";
        int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code: on Linux code 2 arrives as 512,
        // hence the macros. A game killed by a signal fails the case too, since a shell reports
        // 128 plus the signal's number.
        ASSERT_TRUE(WIFEXITED(status)) << c.name;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.name << ": " << ReadAll(out);
        std::string text = ReadAll(out);
        EXPECT_NE(text.find(c.logged), std::string::npos) << c.name << ": " << text;
        // No message carries a whole value: every line stays short.
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            EXPECT_LT(line.size(), 600u) << c.name << ": " << line.substr(0, 200);
    }
}

// The real game, headless, renders the demo scene with its interface and writes the last frame: at the frame
// count given, or when an input script quits.
TEST(BlockyardBinaryTest, HeadlessRunWritesTheScreenshot) {
    for (const char* end : {"--frames 3", "--input-script SCRIPT"}) {
        SCOPED_TRACE(end);
        testing_support::TempDir dir;
        std::ofstream(dir.File("quit.txt")) << "f4 quit\n";
        std::string ending = end;
        // The script's path is known only once this round's folder exists, so the last 6
        // characters, the word SCRIPT, are swapped for it here.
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
    // The first frame adds no time, so 119 frames count: 119 / 60 = 1.98 and 119 * 0.05 = 5.95.
    // Counting all 120 would give 2.00 and 6.00.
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

// The same input script from the same start plays the same race on the manual clock: with a seed given and
// with the default one. Another seed lays the race's floor out otherwise. The race is reached as the README says,
// from the level index stored in the preferences.
TEST(BlockyardBinaryTest, TheSameSeedAndScriptPlayTheSameRace) {
    testing_support::TempDir dir;
    dir.Write("race.script", "f100 down 360 300\nf110 move 360 700\nf170 up 360 700\n");
    const auto run = [&](const std::string& name, const std::string& flags) {
        // The preferences must be in the data folder before the game starts. Each call needs a new
        // name, so that nothing one run stores reaches the next.
        dir.Write(name + "/prefs.json", R"({"int": {"PP_CLDNX": 2, "BMS_CLDKN": 2, "PP_Intr": 1}})");
        const std::string shot = dir.File(name + ".png");
        std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + BLOCKYARD_BINARY +
                              " --headless --frames 180 --width 360 --height 640 --input-script " +
                              dir.File("race.script") + " --screenshot " + shot + " --data-dir " + dir.File(name) +
                              " " + flags + " > " + dir.File(name + ".txt") + " 2>&1";
        // EXPECT rather than ASSERT, because the lambda returns a string and ASSERT needs a
        // function returning void.
        EXPECT_EQ(std::system(command.c_str()), 0) << name << ": " << ReadAll(dir.File(name + ".txt"));
        return ReadAll(shot);
    };
    const std::string first = run("seed7", "--seed 7"), again = run("seed7-again", "--seed 7");
    // Two missing screenshots would both read as empty and compare equal, so this comes before the
    // comparison.
    ASSERT_FALSE(first.empty());
    // Comparing inside EXPECT_TRUE keeps the bytes of two PNG files out of a failure message.
    EXPECT_TRUE(first == again) << "the same seed, the same frame";
    EXPECT_TRUE(run("fixed", "--fixed-dt 0.02") == run("fixed-again", "--fixed-dt 0.02")) << "the default seed";
    EXPECT_TRUE(first != run("seed8", "--seed 8")) << "another seed, another floor";
    EXPECT_NE(ReadAll(dir.File("seed7/blockyard.log")).find("Random seed 7"), std::string::npos);
}

}  // namespace
