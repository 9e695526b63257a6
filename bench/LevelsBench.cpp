#include "BenchOnce.h"
#include "LargestLevel.h"
#include "frame/quality/QualityController.h"

#include <benchmark/benchmark.h>

// One 60 Hz frame of the largest level in play, headless: zones, drops, the site, the player and the interface.
static void BM_LargestLevelSimulationStep(benchmark::State& state) {
    LargestLevel level(false, static_cast<int>(state.range(0)));
    if (!level.ready) {
        state.SkipWithError("the level did not start");
        return;
    }
    for (auto _ : state)
        level.engine->Step(1.0 / 60);
}
BENCHMARK(BM_LargestLevelSimulationStep)
    ->Arg(LargestLevel::LEVEL_INDEX)
    ->Arg(LargestLevel::SECOND_BIOME_LEVEL_INDEX)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(BenchMinTime(2));

// The same level rendered at 720 × 1280 on the machine's software GL; reports frames per second.
static void BM_LargestLevelRenderedFrame(benchmark::State& state) {
    LargestLevel level(true, static_cast<int>(state.range(0)));
    if (!level.ready) {
        state.SkipWithError("no GL context, or the level did not start");
        return;
    }
    for (auto _ : state)
        level.engine->Step(1.0 / 60);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = platform::RenderSystem::Get().drawCallsLastFrame();
}
BENCHMARK(BM_LargestLevelRenderedFrame)
    ->Arg(LargestLevel::LEVEL_INDEX)
    ->Arg(LargestLevel::SECOND_BIOME_LEVEL_INDEX)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(BenchMinTime(3));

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
    ->MinTime(BenchMinTime(3));
