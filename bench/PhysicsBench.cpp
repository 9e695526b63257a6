/*
 * Times the fixed step of the physics world over a field of static blocks, trigger boxes and
 * walking capsules. Both benchmarks build the same field and make the walkers circle in the same
 * way; they differ in whether the walkers are moved by transform outside the timing or by their
 * controllers inside it.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"

#include <cmath>
#include <vector>

using namespace platform;

namespace {

// A 100 × 50 floor of unit blocks (5,000 static boxes), 300 trigger boxes standing on it and 50 character
// capsules walking in circles through them.
struct Field {
    Engine engine;
    std::vector<CharacterController*> walkers;

    Field() {
        for (int x = 0; x < 100; ++x)
            for (int z = 0; z < 50; ++z) {
                auto* go = GameObject::Create("Block");
                // The centre lies half a unit down, so the top of a unit block is at height 0,
                // where zones and walkers stand.
                go->transform()->SetPosition(Vector3(x, -0.5f, z));
                go->AddComponent<BoxCollider>();
            }
        for (int i = 0; i < 300; ++i) {
            auto* go = GameObject::Create("Zone");
            // Thirty zones to a row, ten rows: zone 31 is column 1, row 1, at (4.3, 1, 7). The
            // last one is at (96.7, 1, 47), still over the floor.
            go->transform()->SetPosition(Vector3((i % 30) * 3.3f + 1, 1, (i / 30) * 5.0f + 2));
            auto* box = go->AddComponent<BoxCollider>();
            box->SetSize(Vector3(2, 2, 2));
            box->SetIsTrigger(true);
        }
        for (int i = 0; i < 50; ++i) {
            auto* go = GameObject::Create("Walker");
            go->transform()->SetPosition(Vector3((i % 10) * 9.5f + 5, 0.02f, (i / 10) * 9.0f + 5));
            auto* cc = go->AddComponent<CharacterController>();
            cc->SetCenter(Vector3(0, 1, 0));
            walkers.push_back(cc);
        }
        engine.Step(0.02);
    }
};

void MoveWalkers(Field& field, int frame, bool useController) {
    for (size_t i = 0; i < field.walkers.size(); ++i) {
        // The heading turns 0.05 radians a frame, so a full circle takes about 126 frames with a
        // radius of 2 units. Adding i gives each walker its own phase.
        float a = frame * 0.05f + i;
        Vector3 step(std::cos(a) * 0.1f, -0.02f, std::sin(a) * 0.1f);
        if (useController)
            field.walkers[i]->Move(step);
        else
            field.walkers[i]->transform()->Translate(Vector3(step.x, 0, step.z));
    }
}

// One fixed step of the world, the capsules having been placed by their transforms.
void BM_PhysicsStep(benchmark::State& state) {
    Log::SetStderr(false);
    Field field;
    PhysicsWorld& world = PhysicsWorld::Get();
    int frame = 0;
    for (auto _ : state) {
        // Placing the capsules is kept out of the measured time, which covers the world's step
        // alone.
        state.PauseTiming();
        MoveWalkers(field, ++frame, false);
        state.ResumeTiming();
        world.OnFixedStep(0.02f);
    }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// The same step with the capsules walked by CharacterController.Move (50 moves + the step).
void BM_PhysicsStepWithMoves(benchmark::State& state) {
    Log::SetStderr(false);
    Field field;
    PhysicsWorld& world = PhysicsWorld::Get();
    int frame = 0;
    for (auto _ : state) {
        MoveWalkers(field, ++frame, true);
        world.OnFixedStep(0.02f);
    }
}
BENCHMARK(BM_PhysicsStepWithMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
