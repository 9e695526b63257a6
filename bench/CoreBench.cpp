/*
 * Times the engine's frame loop and its scene loading, each with 10,000 objects that carry one
 * trivial component. The first benchmark builds its objects in code, the second writes a scene to
 * a temporary resource folder and loads it anew in each iteration.
 */
#include <benchmark/benchmark.h>

#include "TestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Registration.h"

using namespace platform;

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    template <class V>
    void Fields(V& v) {
        // The scene text below sets this field under the same name.
        v("angle", angle);
    }
    void Update() override { angle += Time::deltaTime(); }
};

}  // namespace

BLOCKYARD_REGISTER(Spinner);

// One frame of 10,000 objects, each with one updating component.
static void BM_FrameWith10000UpdatingObjects(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10000; ++i)
        GameObject::Create("o")->AddComponent<Spinner>();
    // An untimed first frame, so that work done once for new objects stays out of the figure.
    engine.Step(0.016);
    for (auto _ : state)
        engine.Step(0.016);
}
BENCHMARK(BM_FrameWith10000UpdatingObjects)->Unit(benchmark::kMillisecond);

// Reading and building a 10,000-object scene from JSON.
static void BM_Load10000ObjectScene(benchmark::State& state) {
    testing_support::ScopedGameFolders folders;
    std::string objects;
    // An entry stays under 110 characters, so the string never regrows while it is filled.
    objects.reserve(10000 * 120);
    for (int i = 0; i < 10000; ++i) {
        objects += i ? "," : "";
        // Objects lie in rows of 100: number 1234 stands at (34, 0, 12).
        objects += R"({"name": "block )" + std::to_string(i) + R"(", "position": [)" + std::to_string(i % 100) +
                   ", 0, " + std::to_string(i / 100) +
                   R"(], "components": [{"type": "Spinner", "fields": {"angle": 1}}]})";
    }
    folders.resources.Write("scenes/Bench.json", "{\"objects\": [" + objects + "]}");
    Engine engine;
    for (auto _ : state) {
        engine.Scenes().LoadScene("Bench");
        engine.Step(0.016);
    }
}
BENCHMARK(BM_Load10000ObjectScene)->Unit(benchmark::kMillisecond);
