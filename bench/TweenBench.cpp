/*
 * Times one update of the tween system with a mix of move, scale and rotate tweens, each on its
 * own transform. The tweens are created and stepped once before the loop, which then advances only
 * the clock and the tween system.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

using namespace platform;

// 10,000 live tweens on as many transforms, advanced by one frame of the tween system.
static void BM_TenThousandLiveTweens(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Transform* t = GameObject::Create("Thing")->transform();
        switch (i % 3) {
            case 0:
                // The duration of a million seconds keeps the tweens alive through the run, so the
                // load stays constant.
                Tweens::MoveTo(t, Vector3(5, 1, 2), 1e6f).SetEase(Ease::OutBack);
                break;
            case 1:
                Tweens::ScaleTo(t, 2, 1e6f).SetLoops(-1, LoopType::Yoyo);
                break;
            default:
                Tweens::LocalRotateTo(t, Euler(0, 90, 0), 1e6f).SetEase(Ease::InOutSine);
        }
    }
    engine.Step(0.016);
    TweenSystem& tweens = TweenSystem::Get();
    for (auto _ : state) {
        // The frame's time is moved on by hand because no engine step runs here to do it.
        Time::BeginFrame(0.016);
        tweens.OnAfterRoutines();
    }
    state.counters["tweens"] = tweens.ActiveCount();
}
BENCHMARK(BM_TenThousandLiveTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);
