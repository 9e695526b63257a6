#include "TestSupport.h"
#include "app/GameStart.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"

#include <benchmark/benchmark.h>

// From the kit's start and the services' creation to the first frame of a level in InGame, headless, for a player
// who has watched the start intro (it would hold play back for its length).
static void BM_StartupToFirstInGameFrame(benchmark::State& state) {
    platform::Log::SetStderr(false);
    for (auto _ : state) {
        testing_support::ScopedGameFolders folders;
        platform::Resources::SetRoot(std::string(BLOCKYARD_SOURCE_DIR) + "/resources");
        platform::Prefs::SetInt("PP_Intr", 1);
        {
            platform::Engine engine;
            StartGame(engine);
            int frames = 0;
            for (;;) {
                engine.Step(1.0 / 60);
                auto* c = platform::Scene::FindObjectOfType<InGameControllerBase>();
                if ((c && c->GameState() == GameState::InGame) || ++frames > 1000) break;
            }
        }
    }
    platform::Log::SetStderr(true);
}
BENCHMARK(BM_StartupToFirstInGameFrame)->Unit(benchmark::kMillisecond);
