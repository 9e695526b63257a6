#include "TestSupport.h"
#include "frame/save/GameSaveData.h"
#include "frame/save/SavesController.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The mixed instance: farms, generators, chests, monster zones and a reseller, 200 records in all.
GameSaveData InstanceOf200Records() {
    GameSaveData data(false, false, false, true, true, false, true, true, true);
    for (int i = 0; i < 60; ++i) {
        auto farm = std::make_shared<ItemsCountSaveData>();
        farm->Count = static_cast<uint16_t>(i);
        data.AddFarm("Farm_" + std::to_string(i), farm);
        data.AddResourceGenerator("RGn_Thing_" + std::to_string(i), farm);
    }
    for (int i = 0; i < 40; ++i) {
        auto chest = std::make_shared<ChestSaveData>();
        chest->ActiveChestsIndexes = std::vector<uint8_t>{0, 1, 2, 3, 4, 5};
        data.AddChest("ChestSpawner_" + std::to_string(i), chest);
    }
    for (int i = 0; i < 39; ++i) {
        auto zone = std::make_shared<PVEZonesData>();
        zone->Monsters = std::vector<bool>(12, true);
        data.AddPveZone("sPveZone_" + std::to_string(i), zone);
    }
    auto reseller = std::make_shared<ResellerSaveData>();
    reseller->SavedThings = std::vector<ThingsInfo>{{"Wood", 20}, {"Stone", 12}, {"Iron", 3}};
    data.AddReseller("reserl", reseller);
    return data;
}

}  // namespace

// One copy of a 200-record instance written through a temporary file, flush and rename.
static void BM_WriteSaveFileOf200Records(benchmark::State& state) {
    testing_support::TempDir dir;
    GameSaveData data = InstanceOf200Records();
    for (auto _ : state) {
        std::string name = data.SaveNextCopy(dir.str(), 0);
        benchmark::DoNotOptimize(name);
    }
}
BENCHMARK(BM_WriteSaveFileOf200Records)->Unit(benchmark::kMicrosecond);

// The encoding alone, for comparison with the file write.
static void BM_EncodeSaveDataOf200Records(benchmark::State& state) {
    GameSaveData data = InstanceOf200Records();
    for (auto _ : state)
        benchmark::DoNotOptimize(data.WriteSaveData());
}
BENCHMARK(BM_EncodeSaveDataOf200Records)->Unit(benchmark::kMicrosecond);

// An auto-save turn of an instance with no pending savers.
static void BM_AutoSaveTurnWithNothingPending(benchmark::State& state) {
    testing_support::ScopedGameFolders folders;
    platform::Log::SetStderr(false);
    SavesController saves;
    saves.Load();
    GameSaveData& data = *saves.GetSpecificData(64);
    for (auto _ : state)
        saves.AutoSave(data);
    platform::Log::SetStderr(true);
}
BENCHMARK(BM_AutoSaveTurnWithNothingPending)->Unit(benchmark::kNanosecond);
