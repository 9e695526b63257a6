#include "TestSupport.h"
#include "frame/Game.h"
#include "frame/kit/TovikApp.h"
#include "frame/kit/VxManager.h"
#include "frame/quality/QualityController.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The game started headless at the largest level of the first biome and stepped until the level plays.
class LargestLevel {
public:
    static constexpr int LEVEL_INDEX = 4;

    explicit LargestLevel(bool rendered) {
        platform::Log::SetStderr(false);
        platform::Resources::SetRoot(std::string(BLOCKYARD_SOURCE_DIR) + "/resources");
        VxManager::ResetInstance();
        engine = std::make_unique<platform::Engine>();
        if (rendered) {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            auto window = platform::Window::Open("bench", 720, 1280, false);
            if (!window) return;
            engine->GetOrAddSystem<platform::RenderSystem>();
            engine->AddSystem(std::unique_ptr<platform::EngineSystem>(window.release()));
        }
        platform::Prefs::SetInt("PP_CLDNX", LEVEL_INDEX);
        platform::Prefs::SetInt("BMS_CLDKN", 1);
        TovikApp::init();
        Game::Init();
        engine->Scenes().LoadScene("Init");
        for (int frames = 0; frames < 2000 && !InGame(); ++frames)
            engine->Step(1.0 / 60);
        ready = InGame();
    }
    ~LargestLevel() {
        Game::Clear();
        engine.reset();
        VxManager::ResetInstance();
        platform::Log::SetStderr(true);
    }
    static bool InGame() {
        auto* c = platform::Scene::FindObjectOfType<InGameControllerBase>();
        return c && c->GameState() == GameState::InGame;
    }

    testing_support::ScopedGameFolders folders;
    std::unique_ptr<platform::Engine> engine;
    bool ready = false;
};

}  // namespace

// One 60 Hz frame of the largest level in play, headless: zones, drops, the site, the player and the interface.
static void BM_LargestLevelSimulationStep(benchmark::State& state) {
    LargestLevel level(false);
    if (!level.ready) {
        state.SkipWithError("the level did not start");
        return;
    }
    for (auto _ : state)
        level.engine->Step(1.0 / 60);
}
BENCHMARK(BM_LargestLevelSimulationStep)->Unit(benchmark::kMicrosecond)->MinTime(2);

// The same level rendered at 720 × 1280 on the machine's software GL; reports frames per second.
static void BM_LargestLevelRenderedFrame(benchmark::State& state) {
    LargestLevel level(true);
    if (!level.ready) {
        state.SkipWithError("no GL context, or the level did not start");
        return;
    }
    for (auto _ : state)
        level.engine->Step(1.0 / 60);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = platform::RenderSystem::Get().drawCallsLastFrame();
}
BENCHMARK(BM_LargestLevelRenderedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The largest level rendered at each authored quality step, best first: each step down costs less a frame.
static void BM_LargestLevelRenderedFrameAtQualityStep(benchmark::State& state) {
    LargestLevel level(true);
    if (!level.ready) {
        state.SkipWithError("no GL context, or the level did not start");
        return;
    }
    QualityController* quality = Game::QualityController();
    quality->ChangeQuality(static_cast<int>(state.range(0)));
    state.SetLabel(quality->CurrentQualityInfo().Name);
    for (auto _ : state)
        level.engine->Step(1.0 / 60);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = platform::RenderSystem::Get().drawCallsLastFrame();
}
BENCHMARK(BM_LargestLevelRenderedFrameAtQualityStep)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);
