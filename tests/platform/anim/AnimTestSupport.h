#pragma once
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Resources.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// An engine on a manual clock and a temporary resources folder for authored JSON.
class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = platform::Resources::Root();
        folder_ =
            std::filesystem::temp_directory_path() / ("blockyard_anim_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        platform::Resources::SetRoot(folder_.string());
    }

    // Writes resources/<name>.json.
    void WriteAsset(const std::string& name, const std::string& text) {
        auto path = folder_ / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    void StepFrames(int n, double dt) {
        for (int i = 0; i < n; ++i)
            engine.Step(dt);
    }

    std::filesystem::path folder_;
    std::string previousRoot_;

private:
    // Runs after the engine is gone, so no live object outlives the assets it plays.
    struct Restore {
        AnimTest& test;
        ~Restore() {
            platform::Resources::SetRoot(test.previousRoot_);
            std::error_code ec;
            std::filesystem::remove_all(test.folder_, ec);
        }
    } restore_{*this};

protected:
    platform::Engine engine;
};
