/*
 * Times engine frames while many things fly to their owners at once, and the same number of things
 * lying still as a baseline. The flights are all launched before timing and must all last until
 * the end of the run, since the loop starts none again. Subtracting the second result from the
 * first gives roughly the cost of the flights.
 */
#include <benchmark/benchmark.h>

#include "economy/things/ThingConfig.h"
#include "economy/things/ThingsPositionManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <vector>

namespace {

// Frames with 2,000 things in flight at once, each with a pooled visual, toward moving owners on a height arc.
void BM_ThingsInFlight(benchmark::State& state) {
    platform::Log::SetStderr(false);
    platform::Engine engine;
    engine.SetClock(std::make_unique<platform::ManualClock>());
    auto visual = std::make_unique<platform::Template>();
    visual->root = platform::Json::parse(R"({"name": "ThingVisual"})");
    ThingConfig config;
    // The config gets a raw pointer while the local unique_ptr keeps ownership. The template is
    // declared first, so it outlives the config and the things made from it.
    config.DynamicVisualPrefab = visual.get();

    auto* manager = platform::GameObject::Create("Things")->AddComponent<ThingsPositionManager>();
    // The keys follow 4t(1 - t): 0 at the start, 1 halfway and 0 at the end, with slopes 4, 0 and
    // -4.
    manager->yCurve = platform::AnimationCurve({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
    std::vector<platform::Transform*> owners;
    // Twenty owners in a row, each turned 18 degrees further than the last, so together they face
    // all the way round.
    for (int i = 0; i < 20; ++i) {
        auto* owner = platform::GameObject::Create("Owner");
        owner->transform()->SetPosition(platform::Vector3(i, 0, 5));
        owner->transform()->SetRotation(platform::Euler(0, 18.0f * i, 0));
        owners.push_back(owner->transform());
    }
    const int count = static_cast<int>(state.range(0));
    std::vector<ThingPtr> things;
    // Reads things[i], so the thing must be in the vector before this is called. Thing 25 goes to
    // owner 5 with a height offset of 7 * 0.4 = 2.8.
    auto launch = [&](int i) {
        manager->MoveToNewOwner(things[i], owners[i % owners.size()], platform::Vector3(0, i % 9 * 0.4f, 0),
                                platform::Vector3(0, 90, 0), std::nullopt, 1000.0f);
    };
    for (int i = 0; i < count; ++i) {
        // Starting points fill rows of fifty: thing 120 starts at (20, 0, 2).
        things.push_back(config.CrateOne(platform::Vector3(i % 50, 0, i / 50), platform::IdentityRotation(),
                                         platform::Vectors::one));
        launch(i);
    }
    engine.Step(1.0 / 60);
    for (auto _ : state) {
        engine.Step(1.0 / 60);
        // A flight that ends leaves less work for later frames and would make the average look too
        // good, so the run is marked as failed.
        if (manager->TaskCount() < count) state.SkipWithError("a flight ended during the run");
    }
    state.counters["flights"] = manager->TaskCount();
}
BENCHMARK(BM_ThingsInFlight)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same things at rest, to show what the engine's frame costs around the flights.
void BM_ThingsAtRest(benchmark::State& state) {
    platform::Log::SetStderr(false);
    platform::Engine engine;
    engine.SetClock(std::make_unique<platform::ManualClock>());
    auto visual = std::make_unique<platform::Template>();
    visual->root = platform::Json::parse(R"({"name": "ThingVisual"})");
    ThingConfig config;
    config.DynamicVisualPrefab = visual.get();
    // The manager is present but is given no flights, so its idle cost belongs to the baseline
    // too.
    platform::GameObject::Create("Things")->AddComponent<ThingsPositionManager>();
    std::vector<ThingPtr> things;
    for (int i = 0; i < state.range(0); ++i)
        things.push_back(config.CrateOne(platform::Vector3(i), platform::IdentityRotation(), platform::Vectors::one));
    for (auto _ : state)
        engine.Step(1.0 / 60);
}
BENCHMARK(BM_ThingsAtRest)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
