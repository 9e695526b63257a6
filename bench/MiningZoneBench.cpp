#include <benchmark/benchmark.h>

#include "economy/drops/DropItemController.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingsPositionManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "world/mining/ISpawnZone.h"
#include "world/mining/MiningUnit.h"
#include "world/mining/MiningZoneSolid.h"
#include "world/mining/MiningZoneSpawner.h"
#include "world/mining/VerticalMiningZoneSolid.h"

#include <memory>
#include <vector>

namespace {

class GridPoints : public platform::Component, public ISpawnZone {
public:
    std::optional<std::vector<platform::Vector3>> GetSpawnPoints() override {
        std::vector<platform::Vector3> points;
        for (int x = 0; x < 20; ++x)
            for (int z = 0; z < 20; ++z)
                points.emplace_back(x + 0.5f, 0, z + 0.5f);
        return points;
    }
};

// A level-like zone: 20 × 20 columns of 4 layers with a block visual each, and a miner at its middle.
struct ZoneSetup {
    platform::Engine engine;
    std::unique_ptr<platform::Template> visual = std::make_unique<platform::Template>();
    ThingConfig wood, stone;
    MiningZoneSolid* zone = nullptr;
    MiningUnit* unit = nullptr;

    ZoneSetup() {
        platform::Log::SetStderr(false);
        engine.SetClock(std::make_unique<platform::ManualClock>());
        platform::Random::Seed(7);
        visual->root = platform::Json::parse(R"({"name": "Block"})");
        wood.DynamicVisualPrefab = visual.get();
        stone.DynamicVisualPrefab = visual.get();
        auto* level = platform::GameObject::Create("Level");
        level->AddComponent<ThingsPositionManager>();
        level->AddComponent<DropItemController>();
        auto* go = platform::GameObject::Create("Zone");
        go->SetActive(false);
        go->AddComponent<GridPoints>();
        zone = go->AddComponent<MiningZoneSolid>();
        for (int layer = 0; layer < 4; ++layer) {
            LevelGenerationData data;
            data.ThingsDatas = {{&wood, 3, {}}, {&stone, 1, {}}};
            zone->levelsGenerationDatas.push_back(data);
        }
        go->SetActive(true);
        engine.Step(0.02);
        auto* miner = platform::GameObject::Create("Miner");
        miner->transform()->SetPosition({10, 0, 10});
        unit = miner->AddComponent<MiningUnit>();
    }
};

// One full generation of 1,600 blocks, the old ones destroyed first.
void BM_MiningZoneGenerate(benchmark::State& state) {
    ZoneSetup setup;
    for (auto _ : state)
        setup.zone->Generate();
    state.counters["blocks"] = setup.zone->BlocksCount()[0] * 4.0;
}
BENCHMARK(BM_MiningZoneGenerate)->Unit(benchmark::kMillisecond);

// One hit on the column nearest the miner. Out of the timing, frames let the dropped things land and the zone is
// regrown when mined out.
void BM_MiningZoneMine(benchmark::State& state) {
    ZoneSetup setup;
    int hits = 0;
    for (auto _ : state) {
        MiningResult result = setup.zone->Mine(setup.unit, 1, 2);
        if (!result.Successes || ++hits % 40 == 0) {
            state.PauseTiming();
            if (!result.Successes) setup.zone->Generate();
            setup.engine.Step(0.6);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MiningZoneMine)->Unit(benchmark::kMicrosecond);

// Regrowth of one random group of columns on a mined-out zone.
void BM_MiningZoneRespawnGroup(benchmark::State& state) {
    ZoneSetup setup;
    for (auto _ : state) {
        state.PauseTiming();
        setup.zone->DestroyAllBlocks();
        state.ResumeTiming();
        setup.zone->RespawnRandomGroup();
    }
}
BENCHMARK(BM_MiningZoneRespawnGroup)->Unit(benchmark::kMicrosecond);

class PitPoints : public platform::Component, public ISpawnZone {
public:
    std::optional<std::vector<platform::Vector3>> GetSpawnPoints() override {
        std::vector<platform::Vector3> points;
        for (int x = 0; x < 10; ++x)
            for (int z = 0; z < 10; ++z)
                points.emplace_back(x + 0.5f, 0, z + 0.5f);
        return points;
    }
};

// A pit of 10 × 10 points and 6 layers, full, with a miner standing on its middle.
struct PitSetup {
    platform::Engine engine;
    std::unique_ptr<platform::Template> visual = std::make_unique<platform::Template>();
    ThingConfig stone;
    VerticalMiningZoneSolid* pit = nullptr;
    MiningUnit* unit = nullptr;

    PitSetup() {
        platform::Log::SetStderr(false);
        engine.SetClock(std::make_unique<platform::ManualClock>());
        platform::Random::Seed(7);
        visual->root = platform::Json::parse(R"({"name": "Block"})");
        stone.DynamicVisualPrefab = visual.get();
        auto* level = platform::GameObject::Create("Level");
        level->AddComponent<ThingsPositionManager>();
        level->AddComponent<DropItemController>();
        auto* go = platform::GameObject::Create("Pit");
        go->SetActive(false);
        go->AddComponent<PitPoints>();
        pit = go->AddComponent<VerticalMiningZoneSolid>();
        pit->respawnEdge = 0;
        for (int layer = 0; layer < 6; ++layer) {
            LevelGenerationData data;
            data.ThingsDatas = {{&stone, 1, {}}};
            pit->levelsGenerationDatas.push_back(data);
        }
        go->SetActive(true);
        engine.Step(0.02);
        auto* miner = platform::GameObject::Create("Miner");
        miner->transform()->SetPosition({5, 0, 5});
        unit = miner->AddComponent<MiningUnit>();
    }
};

// One hit on the open layer of the pit, the miner following it down. Out of the timing, frames let the dropped
// things land and the pit is generated again when mined out.
void BM_PitMine(benchmark::State& state) {
    PitSetup setup;
    int hits = 0;
    for (auto _ : state) {
        MiningResult result = setup.pit->Mine(setup.unit, 1, 20);
        if (!result.Successes || ++hits % 40 == 0) {
            state.PauseTiming();
            if (!result.Successes) setup.pit->Generate();
            setup.engine.Step(0.6);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PitMine)->Unit(benchmark::kMicrosecond);

class GrovePoints : public platform::Component, public ISpawnZone {
public:
    std::optional<std::vector<platform::Vector3>> GetSpawnPoints() override {
        std::vector<platform::Vector3> points;
        for (int x = 0; x < 10; ++x)
            for (int z = 0; z < 5; ++z)
                points.emplace_back(x * 2.0f, 0, z * 2.0f);
        return points;
    }
};

// A spawner keeping 50 trees of five hits each on 50 points, with a miner among them.
struct GroveSetup {
    platform::Engine engine;
    MiningZoneSpawner* spawner = nullptr;
    MiningUnit* unit = nullptr;

    GroveSetup() {
        platform::Log::SetStderr(false);
        engine.SetClock(std::make_unique<platform::ManualClock>());
        platform::Random::Seed(7);
        auto visual = std::make_unique<platform::Template>();
        visual->root = platform::Json::parse(R"({"name": "Block"})");
        auto wood = std::make_unique<ThingConfig>();
        wood->DynamicVisualPrefab = visual.get();
        platform::Resources::Add("Bench/Block", std::move(visual));
        platform::Resources::Add("Bench/Wood", std::move(wood));
        auto tree = std::make_unique<platform::Template>();
        tree->root = platform::Json::parse(R"({"name": "Tree", "components": [
            {"type": "Durability", "fields": {"maxDurability": 5}},
            {"type": "MiningObject", "fields": {"thingToSpawn": "Bench/Wood"}}]})");
        platform::Template* prefab = tree.get();
        platform::Resources::Add("Bench/Tree", std::move(tree));
        auto* level = platform::GameObject::Create("Level");
        level->AddComponent<ThingsPositionManager>();
        level->AddComponent<DropItemController>();
        auto* go = platform::GameObject::Create("Grove");
        go->SetActive(false);
        go->AddComponent<GrovePoints>();
        spawner = go->AddComponent<MiningZoneSpawner>();
        spawner->count = 50;
        spawner->zonePrefabs = {prefab};
        go->SetActive(true);
        engine.Step(0.02);
        auto* miner = platform::GameObject::Create("Miner");
        miner->transform()->SetPosition({9, 0, 4});
        unit = miner->AddComponent<MiningUnit>();
    }
};

// One hit on the first tree in reach; every fifth fells it and a new one is placed. Out of the timing, frames let
// the dropped things land and the felled trees go.
void BM_SpawnerMine(benchmark::State& state) {
    GroveSetup setup;
    int hits = 0;
    for (auto _ : state) {
        setup.spawner->Mine(setup.unit, 1, 2);
        if (++hits % 40 == 0) {
            state.PauseTiming();
            setup.engine.Step(0.6);
            state.ResumeTiming();
        }
    }
    state.counters["standing"] = static_cast<double>(setup.spawner->CurrentZones().size());
}
BENCHMARK(BM_SpawnerMine)->Unit(benchmark::kMicrosecond);

}  // namespace
