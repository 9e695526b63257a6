/*
 * Measures whole engine frames of a lit, fogged scene drawn through a real GL context without a
 * visible display. The scene is built once per run, one frame is stepped before timing, and the
 * timed loop then only steps the engine. Quality level is the benchmark's argument, and the draw
 * and visibility counters are read from the last frame after the loop.
 */
#include "BenchOnce.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"

#include <cstdlib>

using namespace platform;

namespace {

// The mesh and material are handed over as pointers, so blocks share them: ten thousand cubes use
// one mesh and four materials.
void AddMesh(Mesh* mesh, Material* m, Vector3 pos, float scale = 1) {
    auto* go = GameObject::Create("Block");
    go->transform()->SetPosition(pos);
    go->transform()->SetLocalScale(Vector3(scale));
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
}

}  // namespace

// A level-like view at 720 × 1280: 10,000 cubes in a field of four materials, 50 other objects, sun with shadows
// and fog, on the machine's software GL. Reports frames per second and draw calls per frame.
static void BM_LevelFrame(benchmark::State& state) {
    // The final 0 keeps a driver already set in the environment. The variable has to be set before
    // the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine engine;
    auto window = Window::Open("bench", 720, 1280, false);
    // A machine that can't open the window reports the benchmark as skipped with an error, not as
    // a crash or a false time.
    if (!window) {
        state.SkipWithError("no GL context");
        return;
    }
    Material mats[4];
    Color colors[4] = {Color(0.8f, 0.3f, 0.2f), Color(0.3f, 0.7f, 0.3f), Color(0.5f, 0.5f, 0.8f),
                       Color(0.9f, 0.8f, 0.4f)};
    for (int i = 0; i < 4; ++i)
        mats[i].color = colors[i];
    // The block at x 3, z 4 gets material (21 + 12) % 4 = 1 and position (-47, 0.5, -16). The
    // heights cycle through 0, 0.5 and 1.
    for (int x = 0; x < 100; ++x)
        for (int z = 0; z < 100; ++z)
            AddMesh(PrimitiveMeshes::Cube(), &mats[(x * 7 + z * 3) % 4], {x - 50.0f, (x + z) % 3 * 0.5f, z - 20.0f});
    // Five rows of ten spheres above the cubes: sphere 23 gets material 3 and position (-8, 3,
    // 12).
    for (int i = 0; i < 50; ++i)
        AddMesh(PrimitiveMeshes::Sphere(), &mats[i % 4], {(i % 10) * 4 - 20.0f, 3, (i / 10) * 6.0f}, 1.5f);
    auto* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 18, -28});
    cam->transform()->SetEulerAngles({35, 0, 0});
    cam->AddComponent<Camera>()->farClipPlane = 200;
    auto* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = true;
    settings.fogStartDistance = 40;
    settings.fogEndDistance = 120;
    QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
    // One frame before the loop takes the first-frame work out of the measurement.
    engine.Step(1.0 / 60);
    for (auto _ : state)
        engine.Step(1.0 / 60);
    // A rate counter is divided by the elapsed time, so 120 iterations in 3 seconds show as 40
    // frames per second.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Every call the device made: shadow map, world, sky and interface.
    state.counters["drawCalls"] = GraphicsDevice::Current()->DrawCallsLastFrame();
    state.counters["visible"] = RenderSystem::Get().visibleRenderersLastFrame();
}
// Argument: the quality level (0: no shadows, 1: small shadow maps, 3: the default).
BENCHMARK(BM_LevelFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(BenchMinTime(3));
