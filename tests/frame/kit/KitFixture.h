#pragma once
#include "ScriptedAdPresenter.h"
#include "TestSupport.h"
#include "frame/kit/VxManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/KitSettings.h"
#include "platform/services/KitStandIn.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

// A temporary data and resources folder, an engine, and a fresh kit manager whose placeholder the test plays.
class KitFixture : public ::testing::Test {
protected:
    void SetUp() override { VxManager::ResetInstance(); }
    void TearDown() override {
        VxManager::ResetInstance();
        platform::KitSettings::SetOverridePath("");
    }

    // Makes the manager now, with the settings written so far; the scripted presenter answers its ads.
    VxManager& Kit() {
        VxManager& vx = VxManager::Instance();
        vx.Kit().Ads().SetPresenter(&presenter);
        return vx;
    }
    void Steps(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i)
            engine.Step(dt);
    }
    std::vector<platform::Json> AnalyticsLines() const {
        std::vector<platform::Json> lines;
        std::ifstream in(folders.data.File("kit_analytics.jsonl"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(platform::Json::parse(line));
        return lines;
    }

    testing_support::ScopedGameFolders folders;
    platform::Engine engine;
    ScriptedAdPresenter presenter;
};
