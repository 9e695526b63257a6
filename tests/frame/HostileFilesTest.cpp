/*
 * Puts FIFOs, symbolic links and an oversized file where the game expects its own files, and
 * checks that they are refused with a logged error. The first tests go through the game's start
 * and its settings loader in the fixture's data folder. The others call the log and the PNG writer
 * directly in a temporary folder. A victim file behind each link shows whether anything was
 * written through it.
 */
#include "GameFixture.h"
#include "frame/states/InGameController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/KitSettings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using platform::LogLevel;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so comparing with the expected text fails as
// it should.
std::string Contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

class HostileFilesTest : public GameFixture {};

// A FIFO blocks a reader or writer for ever, a link leads a writer elsewhere, a huge file fills the memory: the
// start reads only regular files of a bounded size, appends to no link, and plays on with its defaults.
TEST_F(HostileFilesTest, FifosLinksAndHugeFilesInTheDataFolderAreLoggedAndSkipped) {
    UseGameResources();
    // Nothing ever writes to this FIFO, so a plain open for reading would hang the test instead of
    // failing it.
    ASSERT_EQ(::mkfifo(folders.data.File("kit_settings.json").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(folders.data.File("kit_remote_config.json").c_str(), 0600), 0);
    folders.data.Write("victim.txt", "keep me");
    fs::create_symlink(folders.data.File("victim.txt"), folders.data.File("kit_analytics.jsonl"));
    platform::LogCapture log;
    StartGame(engine);
    ASSERT_TRUE(StepUntil(BuildingLevelInGame));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kit_settings.json\" cannot be read (not a regular file"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the remote configuration"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot append analytics"));
    EXPECT_EQ(Contents(folders.data.File("victim.txt")), "keep me");
}

TEST_F(HostileFilesTest, AKitSettingsFilePastItsCapIsNotReadWhole) {
    {
        // The inner block closes the stream, so the text is on disk before the file is resized.
        std::ofstream out(folders.data.File("kit_settings.json"));
        out << R"({"initDelaySeconds": 3})";
    }
    // 300u << 20 is 314572800 bytes, far over the cap of 1048576.
    fs::resize_file(folders.data.File("kit_settings.json"), 300u << 20);  // sparse: no disk used
    platform::LogCapture log;
    // The default 0 and not the 3 from the file, so none of its content was used.
    EXPECT_EQ(platform::KitSettings::LoadActive().initDelaySeconds, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "larger than 1048576 bytes"));
}

TEST(HostileFiles, TheLogFollowsNoLinkWhenItCannotMoveTheLastRunsLogAside) {
    testing_support::TempDir dir;
    dir.Write("victim.txt", "keep me");
    // A folder with a file in it cannot be replaced by renaming a file onto it, so the link is
    // still in place when the new log is to be opened.
    dir.Write("blockyard.log.1/old", "a folder holds the old name");
    fs::create_symlink(dir.File("victim.txt"), dir.File("blockyard.log"));
    platform::Log::OpenFile(dir.path().string());
    platform::Log::Info("a line of this run");
    // Closing comes before reading, so the line is in the file.
    platform::Log::CloseFile();
    EXPECT_EQ(Contents(dir.File("victim.txt")), "keep me");
    EXPECT_FALSE(fs::is_symlink(dir.File("blockyard.log")));
    EXPECT_NE(Contents(dir.File("blockyard.log")).find("a line of this run"), std::string::npos);
}

TEST(HostileFiles, AScreenshotIsNotWrittenIntoAFifoOrThroughALink) {
    testing_support::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("shot.png").c_str(), 0600), 0);
    dir.Write("victim.txt", "keep me");
    fs::create_symlink(dir.File("victim.txt"), dir.File("link.png"));
    const std::vector<uint8_t> pixel = {1, 2, 3, 255};
    platform::LogCapture log;
    EXPECT_FALSE(platform::ScreenCapture::WritePng(dir.File("shot.png"), 1, 1, pixel));
    EXPECT_FALSE(platform::ScreenCapture::WritePng(dir.File("link.png"), 1, 1, pixel));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(Contents(dir.File("victim.txt")), "keep me");
    // The same pixel is written to a fresh name, so the two refusals were due to the targets and
    // not to the image.
    EXPECT_TRUE(platform::ScreenCapture::WritePng(dir.File("fresh.png"), 1, 1, pixel));
    EXPECT_TRUE(fs::is_regular_file(dir.File("fresh.png")));
}
