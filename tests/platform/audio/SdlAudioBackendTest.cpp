#include <gtest/gtest.h>

#include "AudioTestFiles.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <cstdlib>

using namespace platform;

// SDL's dummy driver: a real mixer that plays into nothing.
TEST(SdlAudioBackend, SoundsWhatTheSourcesPlayAndSkipsWhatItCannotDecode) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audiotest::TempResources res;
    res.Write("audio/tone.wav", audiotest::WavBytes(2.0));
    res.Write("audio/music.wav", audiotest::WavBytes(AudioClip::STREAM_ABOVE_SECONDS + 1, 4000));
    res.Write("audio/odd.wav", audiotest::WavBytes(2.0, 8000, 0x55));

    Engine engine;
    auto opened = SdlAudioBackend::Open();
    ASSERT_NE(opened, nullptr);
    SdlAudioBackend* device = opened.get();
    engine.AddSystem(std::make_unique<AudioSystem>(std::move(opened)));

    auto* sfx = GameObject::Create("sfx")->AddComponent<AudioSource>();
    auto* music = GameObject::Create("music")->AddComponent<AudioSource>();
    sfx->SetClip(AudioClip::Load("audio/tone"));
    sfx->Play();
    sfx->PlayOneShot(sfx->clip());
    music->SetClip(AudioClip::Load("audio/music"));
    music->SetLoop(true);
    music->Play();
    engine.Step(0.01);
    EXPECT_EQ(device->SoundingVoices(), 3);

    sfx->Stop();
    engine.Step(0.01);
    EXPECT_EQ(device->SoundingVoices(), 1);

    LogCapture log;
    sfx->SetClip(AudioClip::Load("audio/odd"));
    sfx->Play();
    engine.Step(0.01);
    sfx->Play();
    engine.Step(0.01);
    EXPECT_TRUE(sfx->isPlaying());
    EXPECT_EQ(device->SoundingVoices(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't decode audio clip \"odd\""));

    music->Stop();
    engine.Step(0.01);
    EXPECT_EQ(device->SoundingVoices(), 0);
}
