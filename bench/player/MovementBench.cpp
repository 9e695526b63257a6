/*
 * Times engine frames for a crowd of walkers whose headings keep changing. The walkers are built
 * and stepped once before the timed loop, which then sets each one's input and advances the
 * engine.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/units/CharacterAnimatorController.h"
#include "player/units/PlayerMovement.h"

#include <cmath>
#include <vector>

using namespace platform;

// A level's worth of walking characters (farm workers, animals, monsters) on flat ground, each steered every frame
// and animated: one whole engine frame.
static void BM_WalkingCharactersFrame(benchmark::State& state) {
    Engine engine;
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>()->SetSize(Vector3(400, 1, 400));
    const int count = static_cast<int>(state.range(0));
    std::vector<PlayerMovement*> walkers;
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Walker");
        // Kept inactive until the controller has its size and the other components are added, so
        // that none starts up half configured.
        go->SetActive(false);
        // Rows of 20, 4 m apart: walker 45 stands at x = 5 × 4 - 40 = -20, z = 2 × 4 - 40 = -32,
        // just above the ground's top at y = 0.
        go->transform()->SetPosition(Vector3((i % 20) * 4.0f - 40, 0.02f, (i / 20) * 4.0f - 40));
        auto* cc = go->AddComponent<CharacterController>();
        cc->SetCenter(Vector3(0, 0.9f, 0));
        cc->SetRadius(0.4f);
        cc->SetHeight(1.8f);
        walkers.push_back(go->AddComponent<PlayerMovement>());
        go->AddComponent<CharacterAnimatorController>();
        go->SetActive(true);
    }
    // Takes the first frame's start-up work out of the measurement.
    engine.Step(0.016);
    long frame = 0;
    for (auto _ : state) {
        // The heading turns 0.01 radians a frame, and neighbours in the list are one radian apart,
        // so the crowd does not move as one.
        const float angle = static_cast<float>(frame++) * 0.01f;
        for (size_t i = 0; i < walkers.size(); ++i)
            walkers[i]->SetInputDirection(Vector3(std::sin(angle + i), 0, std::cos(angle + i)));
        engine.Step(0.016);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WalkingCharactersFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
