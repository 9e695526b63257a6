#include "bench/BenchOnce.h"
#include "bench/LargestLevel.h"
#include "creatures/ai/AIUnit.h"
#include "creatures/zombies/ZombieSpawner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/IUnitHealth.h"
#include "player/units/UserUnit.h"

#include <benchmark/benchmark.h>

namespace {

using platform::Vector3;

// One 60 Hz frame of the zombies' test level, headless, with that many wave zombies spread over the island's mesh,
// each running its sequences (find the player, walk to him) and steering round the others; no one can die, so the
// count holds. With 0, the level alone.
void BM_ZombiesLevelStepWithAICreatures(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    LargestLevel level(false, 1, "Zombies");
    auto* spawner = level.ready ? platform::Scene::FindObjectOfType<ZombieSpawner>() : nullptr;
    auto* player = level.ready ? platform::Scene::FindObjectOfType<UserUnit>() : nullptr;
    platform::Template* prefab = platform::Resources::LoadTemplate("templates/Creatures/WaveZombie");
    if (!spawner || !player || !prefab) {
        state.SkipWithError("the zombies' level did not start");
        return;
    }
    spawner->gameObject()->SetActive(false);
    const auto immortal = [](IUnitHealth* health) {
        health->SetMaxHealth(1000000);
        HealthExtensions::SetHealth(health, 1000000, nullptr);
    };
    immortal(player->Health());
    for (int i = 0; i < count; ++i) {
        const Vector3 at(-9 + (i % 15) * 1.25f, 0, -11 + (i / 15) * 1.6f);
        platform::GameObject* zombie = platform::Instantiate(prefab, at, platform::Quaternion(1, 0, 0, 0));
        if (auto* unit = zombie->GetComponent<IUnit>()) immortal(unit->Health());
    }
    for (int frames = 0; frames < 120; ++frames)
        level.engine->Step(1.0 / 60);
    if (static_cast<int>(platform::Scene::FindObjectsOfType<AIUnit>().size()) != count) {
        state.SkipWithError("the zombies did not all come");
        return;
    }
    for (auto _ : state)
        level.engine->Step(1.0 / 60);
}
BENCHMARK(BM_ZombiesLevelStepWithAICreatures)
    ->Arg(0)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(BenchMinTime(2));

}  // namespace
