/*
 * Times animation for 200 figures, once as the animation system's update alone and once as a whole
 * engine frame. The scene writes an animator controller to a temporary folder, loads it through
 * Resources and shares it among the figures, whose children carry the part names used by the
 * clips. Clip events call back into a small component on each figure, so event dispatch is part of
 * the load.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"

#include <filesystem>
#include <fstream>

using namespace platform;

namespace {

// Target of the Walk clip's two events. The clip names the method as text, so the registration
// below and the "function" entries in the JSON must keep the same name as the method.
class BenchStepReceiver : public Component {
public:
    int steps = 0;
    void BenchStep() { ++steps; }
};
BLOCKYARD_REGISTER_METHOD(BenchStepReceiver, BenchStep);

// A walking figure: two layers, a looping clip posing three parts with two step events a loop, and transitions on
// a float, a bool and a trigger.
const char* kFigure = R"({"type": "AnimatorController", "fields": {
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Sit", "type": "bool"}, {"name": "Attack", "type": "trigger"}],
  "clips": [{"name": "Walk", "length": 0.8, "loop": true,
    "curves": [
      {"path": "LegL", "property": "rotation", "keys": [{"time": 0, "value": [30, 0, 0]}, {"time": 0.4, "value": [-30, 0, 0]}, {"time": 0.8, "value": [30, 0, 0]}]},
      {"path": "LegR", "property": "rotation", "keys": [{"time": 0, "value": [-30, 0, 0]}, {"time": 0.4, "value": [30, 0, 0]}, {"time": 0.8, "value": [-30, 0, 0]}]},
      {"path": "Body", "property": "position", "keys": [{"time": 0, "value": [0, 1, 0]}, {"time": 0.2, "value": [0, 1.05, 0]}, {"time": 0.4, "value": [0, 1, 0]}]}],
    "events": [{"time": 0.1, "function": "BenchStep"}, {"time": 0.5, "function": "BenchStep"}]},
   {"name": "Swing", "length": 0.5,
    "curves": [{"path": "Body/ArmR", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.25, "value": [-90, 0, 0]}, {"time": 0.5, "value": [0, 0, 0]}]}]}],
  "layers": [
    {"name": "Base", "states": [{"name": "Idle"}, {"name": "Walk", "clip": "Walk"}, {"name": "Sit"}],
     "transitions": [
       {"from": "Idle", "to": "Walk", "duration": 0.1, "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
       {"from": "Walk", "to": "Idle", "duration": 0.1, "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]},
       {"from": "Any", "to": "Sit", "conditions": [{"parameter": "Sit", "mode": "If"}]}]},
    {"name": "Arms", "weight": 1, "states": [{"name": "Empty"}, {"name": "Swing", "clip": "Swing"}],
     "transitions": [
       {"from": "Empty", "to": "Swing", "conditions": [{"parameter": "Attack", "mode": "If"}]},
       {"from": "Swing", "to": "Empty", "hasExitTime": true, "exitTime": 1}]}]}})";

// Owns the engine, the figures and the temporary folder for one benchmark run; the folder is
// removed with it.
struct Scene200 {
    std::filesystem::path folder;
    Engine engine;
    std::vector<Animator*> animators;

    Scene200() {
        // The process id in the name keeps two runs at the same time from sharing, and deleting,
        // one folder.
        folder = std::filesystem::temp_directory_path() / ("blockyard_anim_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Animators");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before it is loaded below.
        std::ofstream(folder / "Animators" / "Figure.json") << kFigure;
        Resources::SetRoot(folder.string());
        auto* controller = Resources::Load<AnimatorController>("Animators/Figure");
        for (int i = 0; i < 200; ++i) {
            GameObject* go = GameObject::Create("Figure");
            // These names must match the curve paths in the controller. ArmR goes under Body
            // because its path is "Body/ArmR".
            for (const char* part : {"LegL", "LegR", "Body"})
                GameObject::Create(part)->transform()->SetParent(go->transform(), false);
            GameObject::Create("ArmR")->transform()->SetParent(go->transform()->Find("Body"), false);
            go->AddComponent<BenchStepReceiver>();
            auto* a = go->AddComponent<Animator>();
            a->SetRuntimeAnimatorController(controller);
            // Every fourth figure has speed 0 and stays in Idle; the other 150 exceed the 0.1
            // threshold and walk.
            a->SetFloat("Speed", i % 4 == 0 ? 0.0f : 1.0f);
            animators.push_back(a);
        }
        // One frame before timing, so the loop doesn't include the figures' first update.
        engine.Step(1.0 / 60);
    }
    ~Scene200() {
        // The overload with an error code is used so that a failed removal is ignored and doesn't
        // throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

// 200 animators advanced for one frame, as the engine does after routines.
void BM_Animators200(benchmark::State& state) {
    Scene200 scene;
    auto& system = *scene.engine.GetSystem<AnimationSystem>();
    long frame = 0;
    for (auto _ : state) {
        // Every 30 frames, half a second of animation, every third figure gets an attack, 67 in
        // all. The swing also lasts half a second, so it has about run out when the next trigger
        // comes.
        if (++frame % 30 == 0)
            for (size_t i = 0; i < scene.animators.size(); i += 3)
                scene.animators[i]->SetTrigger("Attack");
        system.Advance(1.0f / 60);
    }
    state.counters["animators"] = static_cast<double>(system.AnimatorCount());
}
BENCHMARK(BM_Animators200)->Unit(benchmark::kMicrosecond);

// The same scene, a whole engine frame.
void BM_EngineFrameWith200Animators(benchmark::State& state) {
    // No attacks are triggered here, so the arms layer stays in Empty and only the base layer
    // plays a clip.
    Scene200 scene;
    for (auto _ : state)
        scene.engine.Step(1.0 / 60);
}
BENCHMARK(BM_EngineFrameWith200Animators)->Unit(benchmark::kMicrosecond);

}  // namespace
