#include <gtest/gtest.h>

#include "TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The performance test started by its scene's name writes each result line to the log of a headless run.
TEST(PerformanceSceneBinaryTest, HeadlessRunWritesTheResultsToTheLog) {
    testing_support::TempDir dir;
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + BLOCKYARD_BINARY +
                                " --headless --scene PerformanceTest --frames 70 --fixed-dt 0.19 --data-dir " +
                                dir.File("data") + " > " + dir.File("out.txt") + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir.File("data/blockyard.log"));
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("Performance test: Empty. Quality: High fps: 05"), std::string::npos) << log.str();
}

}  // namespace
