/*
 * Times whole engine steps while many looping sources share one clip and one mixer group;
 * everything is built before the timed loop, so loading and setup stay out of the figure.
 */
#include <benchmark/benchmark.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestFiles.h"
#include "platform/core/Engine.h"

using namespace platform;

// One frame with N sources looping a clip through a mixer group, on the silent backend.
static void BM_AudioFrame(benchmark::State& state) {
    audiotest::TempResources res;
    // The clip has to be on disk before `Load` asks for it; `res`, declared first, is destroyed
    // last, after the engine.
    res.Write("audio/loop.wav", audiotest::WavBytes(60));
    Engine engine;
    AudioClip* loop = AudioClip::Load("audio/loop");
    AudioMixer mixer;
    AudioMixerGroup* sfx = mixer.AddGroup("Sfx", mixer.AddGroup("Master"), "SfxVolume");
    for (int i = 0; i < state.range(0); ++i) {
        auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
        s->SetOutputAudioMixerGroup(sfx);
        s->SetClip(loop);
        s->SetLoop(true);
        s->Play();
    }
    for (auto _ : state)
        engine.Step(1.0 / 60);
    // Counts one item per source per frame, so the rates for 64 and 512 sources compare directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AudioFrame)->Arg(64)->Arg(512);
