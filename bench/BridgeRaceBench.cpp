#include "BenchOnce.h"
#include "TestSupport.h"
#include "app/GameStart.h"
#include "bridgerace/InGameControllerBridge.h"
#include "bridgerace/bots/BridgeGameBotAIController.h"
#include "frame/Game.h"
#include "frame/levels/LoadingController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The first race started headless from the level list, with three more bots copied from its own, in play.
class RaceWithFiveBots {
public:
    static constexpr int RACE_INDEX = 2;

    RaceWithFiveBots() {
        platform::Log::SetStderr(false);
        platform::Resources::SetRoot(std::string(BLOCKYARD_SOURCE_DIR) + "/resources");
        engine = std::make_unique<platform::Engine>();
        platform::Prefs::SetInt("PP_CLDNX", RACE_INDEX);
        platform::Prefs::SetInt("BMS_CLDKN", 1);
        StartGame(*engine);
        for (int frames = 0; frames < 2000 && !Waiting(); ++frames)
            engine->Step(1.0 / 60);
        if (!Waiting()) return;
        auto bots = platform::Scene::FindObjectsOfType<BridgeGameBotAIController>();
        if (bots.empty()) return;
        for (int i = 0; i < 3; ++i) {
            platform::GameObject* original = bots[i % bots.size()]->gameObject();
            const platform::Vector3 at = original->transform()->position() + platform::Vector3(1.0f + i, 0, 1);
            platform::Instantiate(original, at, original->transform()->rotation());
        }
        engine->Step(1.0 / 60);
        Race()->SetInGameState(GameState::InGame);
        ready = platform::Scene::FindObjectsOfType<BridgeGameBotAIController>().size() == 5;
    }
    ~RaceWithFiveBots() {
        engine.reset();
        platform::Log::SetStderr(true);
    }
    static InGameControllerBridge* Race() { return platform::Scene::FindObjectOfType<InGameControllerBridge>(); }
    static bool Waiting() {
        const bool loading = Game::LoadingController() && Game::LoadingController()->IsLoading();
        return Race() && Race()->GameState() == GameState::PrepareGame && !loading;
    }

    testing_support::ScopedGameFolders folders;
    std::unique_ptr<platform::Engine> engine;
    bool ready = false;
};

}  // namespace

// One 60 Hz frame of a race with five bots gathering, building and bumping, headless (goal: under 0.3 ms of
// the race's own work; the figure is the whole frame).
static void BM_BridgeRaceFiveBotsStep(benchmark::State& state) {
    RaceWithFiveBots race;
    if (!race.ready) {
        state.SkipWithError("the race did not start");
        return;
    }
    for (auto _ : state) {
        race.engine->Step(1.0 / 60);
        if (RaceWithFiveBots::Race()->GameState() != GameState::InGame) {
            state.SkipWithError("the race ended during the run");
            return;
        }
    }
}
// 15 s of play: the bots are still on the course.
BENCHMARK(BM_BridgeRaceFiveBotsStep)->Unit(benchmark::kMicrosecond)->Iterations(BenchIterations(900));
