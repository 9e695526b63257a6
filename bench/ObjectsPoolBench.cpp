/*
 * Times two ways to get and give back the same small object tree: popping it from the pool and
 * pushing it back, and instantiating it and destroying it at once. Both benchmarks build their own
 * engine and the same template outside the timed loop, so their times can be compared directly.
 */
#include <benchmark/benchmark.h>

#include "frame/pool/ObjectsPool.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

// A thing visual as the game pools it: a root with a few children, in the current run's cache.
platform::Template* VisualTemplate() {
    auto t = std::make_unique<platform::Template>();
    t->root = platform::Json::parse(R"({"name": "Visual", "children": [
        {"name": "Mesh", "position": [0, 0.5, 0]}, {"name": "Outline"}, {"name": "Shadow"}]})");
    t->file = "Bench/Visual";
    platform::Template* raw = t.get();
    // The raw pointer is taken before this move, which leaves t null; from here on Resources owns
    // the template.
    platform::Resources::Add("Bench/Visual", std::move(t));
    return raw;
}

void BM_PoolPopPush(benchmark::State& state) {
    platform::Log::SetStderr(false);
    platform::Engine engine;
    platform::Template* visual = VisualTemplate();
    // One pop and push before the timed loop, so the first creation of the visual is not counted.
    ObjectsPool::Push(ObjectsPool::Pop(visual));
    for (auto _ : state) {
        platform::GameObject* obj = ObjectsPool::Pop(visual, platform::Vector3(1, 2, 3), platform::IdentityRotation());
        benchmark::DoNotOptimize(obj);
        ObjectsPool::Push(obj);
    }
}
BENCHMARK(BM_PoolPopPush);

void BM_InstantiateDestroy(benchmark::State& state) {
    platform::Log::SetStderr(false);
    platform::Engine engine;
    platform::Template* visual = VisualTemplate();
    for (auto _ : state) {
        platform::GameObject* obj =
            platform::Instantiate(visual, platform::Vector3(1, 2, 3), platform::IdentityRotation());
        benchmark::DoNotOptimize(obj);
        platform::DestroyImmediate(obj);
    }
}
BENCHMARK(BM_InstantiateDestroy);

}  // namespace
