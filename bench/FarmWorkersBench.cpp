#include "BenchOnce.h"
#include "LargestLevel.h"
#include "creatures/farmers/StorageFarmerAIController.h"
#include "economy/farms/FarmController.h"
#include "platform/nav/NavMesh.h"

#include <vector>

#include <benchmark/benchmark.h>

// One 60 Hz frame of the farm test level (the largest level with a wood farm) whose farm has 19 extra workers, so
// that 20 steer on its mesh, mine, carry and unload at once; to set beside BM_LargestLevelSimulationStep, the same
// level without the farm.
static void BM_FarmLevelStepWith20Workers(benchmark::State& state) {
    constexpr int WORKERS = 20;
    LargestLevel level(false, LargestLevel::LEVEL_INDEX, "FarmMeadow");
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
BENCHMARK(BM_FarmLevelStepWith20Workers)->Unit(benchmark::kMicrosecond)->MinTime(BenchMinTime(2));

// The path queries of 20 workers at once on the farm level's mesh: from where each stands to the wood zone and back
// to the farm, as their repathing asks them.
static void BM_FarmLevel20WorkersPathQueries(benchmark::State& state) {
    LargestLevel level(false, LargestLevel::LEVEL_INDEX, "FarmMeadow");
    auto* farm = level.ready ? platform::Scene::FindObjectOfType<FarmController>() : nullptr;
    if (!farm) {
        state.SkipWithError("the farm level did not start");
        return;
    }
    const platform::Vector3 home = farm->transform()->position();
    const platform::Vector3 zone(-8, 0, -1.5f);  // the wood zone's middle
    std::vector<platform::Vector3> starts;
    for (int i = 0; i < 20; ++i)
        starts.emplace_back(-12 + (i % 5) * 1.5f, 0, -6 + (i / 5) * 3.0f);
    platform::NavMeshPath path;
    for (auto _ : state) {
        for (size_t i = 0; i < starts.size(); ++i)
            benchmark::DoNotOptimize(
                platform::NavMesh::CalculatePath(starts[i], i % 2 ? home : zone, platform::NavMesh::AllAreas, path));
    }
}
BENCHMARK(BM_FarmLevel20WorkersPathQueries)->Unit(benchmark::kMicrosecond)->MinTime(BenchMinTime(1));
