#pragma once
#include "TestSupport.h"
#include "app/GameStart.h"
#include "app/LevelAddOnsRegistration.h"
#include "frame/Game.h"
#include "frame/kit/TovikApp.h"
#include "frame/kit/VxManager.h"
#include "frame/save/GameSaveData.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameController.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// An engine and temporary folders: the engine's run holds the kit and the game's services, so each test starts
// with none; Game::Init runs on demand. Objects are made as in a level: an empty level context is current until a
// level scene makes its own, and the frame adds the level components of higher folders as the game registers them.
// A building level is loaded and in play.
inline bool BuildingLevelInGame() {
    auto* level = platform::Scene::FindObjectOfType<InGameController>();
    return level && level->GameState() == GameState::InGame;
}

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        InGameContext::SetCurrent(std::make_unique<InGameContext>());
        LevelAddOnsRegistration::Register();
    }
    // Uses the game's own authored resources instead of the empty temporary folder.
    void UseGameResources() { platform::Resources::SetRoot(std::string(BLOCKYARD_SOURCE_DIR) + "/resources"); }
    // The game's services as start-up makes them, on the authored resources.
    void InitGameOnAuthoredResources() {
        UseGameResources();
        StartGame(engine, "");
    }
    void Steps(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i)
            engine.Step(dt);
    }
    // Steps until the predicate holds; false when it did not within the limit.
    template <class P>
    bool StepUntil(P predicate, int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            if (predicate()) return true;
            engine.Step(0.02);
        }
        return predicate();
    }
    int AnalyticsCount(const std::string& event) const {
        int n = 0;
        std::ifstream in(folders.data.File("kit_analytics.jsonl"));
        for (std::string line; std::getline(in, line);)
            if (platform::Json::parse(line)["event"] == event) ++n;
        return n;
    }
    // The tutorial steps the kit's analytics received, in order.
    std::vector<std::string> TutorialSteps() const {
        std::vector<std::string> steps;
        std::ifstream in(folders.data.File("kit_analytics.jsonl"));
        for (std::string line; std::getline(in, line);)
            if (const platform::Json json = platform::Json::parse(line); json["event"] == "tutorial_step")
                steps.push_back(json["step"].get<std::string>());
        return steps;
    }

    testing_support::ScopedGameFolders folders;
    platform::Engine engine;
};
