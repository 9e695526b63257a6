/*
 * Runs the real SDL backend on a driver without hardware and counts the voices it sounds. Sources
 * are started, engine.Step passes their voices on to the device, and only then do the device's
 * counters show the change. This covers short and streamed clips, a format that can't be decoded,
 * and the resampled copies made for other pitches.
 */
#include <gtest/gtest.h>

#include "AudioTestFiles.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <cstdlib>

using namespace platform;

namespace {

// Opens the device on SDL's dummy driver as the engine's audio backend; null when it does not open.
SdlAudioBackend* OpenDummyDevice(Engine& engine) {
    // Must be set before Open, because SDL picks its driver when audio is initialised.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto opened = SdlAudioBackend::Open();
    // Ownership moves on to the audio system and with it to the engine, so this pointer is valid
    // only as long as the engine.
    SdlAudioBackend* device = opened.get();
    if (device) engine.AddSystem(std::make_unique<AudioSystem>(std::move(opened)));
    return device;
}

}  // namespace

// SDL's dummy driver: a real mixer that plays into nothing.
TEST(SdlAudioBackend, SoundsWhatTheSourcesPlayAndSkipsWhatItCannotDecode) {
    audiotest::TempResources res;
    res.Write("audio/tone.wav", audiotest::WavBytes(2.0));
    res.Write("audio/music.wav", audiotest::WavBytes(AudioClip::STREAM_ABOVE_SECONDS + 1, 4000));
    res.Write("audio/odd.wav", audiotest::WavBytes(2.0, 8000, 0x55));

    Engine engine;
    SdlAudioBackend* device = OpenDummyDevice(engine);
    ASSERT_NE(device, nullptr);

    auto* sfx = GameObject::Create("sfx")->AddComponent<AudioSource>();
    auto* music = GameObject::Create("music")->AddComponent<AudioSource>();
    sfx->SetClip(AudioClip::Load("audio/tone"));
    sfx->Play();
    sfx->PlayOneShot(sfx->clip());
    music->SetClip(AudioClip::Load("audio/music"));
    music->SetLoop(true);
    music->Play();
    engine.Step(0.01);
    // The tone, its one-shot and the streamed music make three voices; stopping sfx below ends two
    // of them together.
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
    // The clip's header can be read, so the source runs as usual; only the device has nothing to
    // sound. Playing it again must not log the error again.
    EXPECT_TRUE(sfx->isPlaying());
    EXPECT_EQ(device->SoundingVoices(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't decode audio clip \"odd\""));

    music->Stop();
    engine.Step(0.01);
    EXPECT_EQ(device->SoundingVoices(), 0);
}

// The device hears a source's pitch: the clip plays from a copy resampled to it, an octave up at pitch 2.
TEST(SdlAudioBackend, PlaysAPitchedSourceFromAResampledCopy) {
    audiotest::TempResources res;
    res.Write("audio/tone.wav", audiotest::WavBytes(2.0));
    Engine engine;
    SdlAudioBackend* device = OpenDummyDevice(engine);
    ASSERT_NE(device, nullptr);

    auto* source = GameObject::Create("sfx")->AddComponent<AudioSource>();
    AudioClip* tone = AudioClip::Load("audio/tone");
    source->PlayOneShot(tone);
    engine.Step(0.01);
    const long plain = device->DecodedBytes(tone, 1);
    ASSERT_GT(plain, 0);
    // No copy for pitch 2 exists until a voice asks for it.
    EXPECT_EQ(device->DecodedBytes(tone, 2), 0);

    source->SetPitch(2);
    source->PlayOneShot(tone);
    engine.Step(0.01);
    EXPECT_EQ(device->SoundingVoices(), 2);
    // Twice the pitch needs half the samples; the 4 bytes of slack allow for rounding. The earlier
    // voice still sounds beside the new one.
    EXPECT_NEAR(device->DecodedBytes(tone, 2), plain / 2.0, 4);
}
