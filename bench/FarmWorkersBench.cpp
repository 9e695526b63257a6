#include "LargestLevel.h"
#include "creatures/farmers/StorageFarmerAIController.h"
#include "economy/farms/FarmController.h"

#include <benchmark/benchmark.h>

// One 60 Hz frame of the farm test level (the largest level with a wood farm) whose farm has 19 extra workers, so
// that 20 steer on its mesh, mine, carry and unload at once; to set beside BM_LargestLevelSimulationStep, the same
// level without the farm.
static void BM_FarmLevelStepWith20Workers(benchmark::State& state) {
    constexpr int WORKERS = 20;
    LargestLevel level(false, "FarmMeadow");
    auto* farm = level.ready ? platform::Scene::FindObjectOfType<FarmController>() : nullptr;
    if (!farm) {
        state.SkipWithError("the farm level did not start");
        return;
    }
    farm->SpawnExtraUnits(WORKERS - 1);
    // The extra workers come 0.45 s apart; then all are out on their errands.
    for (int frames = 0; frames < 60 * 20; ++frames)
        level.engine->Step(1.0 / 60);
    if (platform::Scene::FindObjectsOfType<StorageFarmerAIController>().size() != WORKERS) {
        state.SkipWithError("the extra workers did not come");
        return;
    }
    for (auto _ : state)
        level.engine->Step(1.0 / 60);
}
BENCHMARK(BM_FarmLevelStepWith20Workers)->Unit(benchmark::kMicrosecond)->MinTime(2);
