/*
 * Checks how group volumes in decibels turn into linear gain, how a mixer is built from JSON, and
 * what gain finally reaches the audio backend. The last test runs the whole path: a source plays
 * into a group, engine.Step advances it, and the backend is handed the list of voices. A recording
 * backend stands in for the device, so the numbers can be read without any sound.
 */
#include <gtest/gtest.h>

#include "AudioTestFiles.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

// Keeps a copy of the voices from the latest Sync, so a test can look at them after engine.Step.
struct RecordingBackend : AudioBackend {
    std::vector<AudioVoice> last;
    void Sync(const std::vector<AudioVoice>& voices) override { last = voices; }
};

}  // namespace

TEST(AudioMixer, ExposedParametersSetGroupVolumesInDecibels) {
    AudioMixer mixer;
    AudioMixerGroup* master = mixer.AddGroup("Master");
    AudioMixerGroup* music = mixer.AddGroup("Music", master, "MusicVolume");
    struct Case {
        float decibels;
        float stored;
        float linear;
    };
    // Gain is 10^(dB / 20), so -6.0206 dB gives 0.5 and 20 dB gives 10. Values are held to
    // -80..20: -120 is stored as -80, which counts as silence, and 30 is stored as 20.
    for (const Case& c :
         {Case{0, 0, 1}, Case{-6.0206f, -6.0206f, 0.5f}, Case{-80, -80, 0}, Case{-120, -80, 0}, Case{30, 20, 10}}) {
        SCOPED_TRACE(c.decibels);
        EXPECT_TRUE(mixer.SetFloat("MusicVolume", c.decibels));
        float read = 1;
        EXPECT_TRUE(mixer.GetFloat("MusicVolume", read));
        EXPECT_FLOAT_EQ(read, c.stored);
        EXPECT_NEAR(music->EffectiveVolume(), c.linear, 1e-4);
    }
    mixer.SetFloat("MusicVolume", -6.0206f);
    master->SetVolumeDecibels(-6.0206f);
    // Gains multiply down the group tree: 0.5 for the master times 0.5 for the music.
    EXPECT_NEAR(music->EffectiveVolume(), 0.25, 1e-4);

    LogCapture log;
    float unused = 0;
    EXPECT_FALSE(mixer.SetFloat("SfxVolume", 0));
    EXPECT_FALSE(mixer.GetFloat("SfxVolume", unused));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SfxVolume"));
    EXPECT_EQ(mixer.AddGroup("Music"), nullptr);
}

TEST(AudioMixer, AuthoredGroupsKeepGoingPastMistakes) {
    audiotest::TempResources res;
    // Sfx names its parent before Master is defined, so it ends up without one but keeps its
    // exposed parameter. The second Master is dropped, which leaves two groups.
    res.Write("audio/Mixer.json", std::string(R"({"type": "AudioMixer", "fields": {"groups": [
        {"name": "Sfx", "parent": "Master", "exposedVolume": "SfxVolume"},
        {"name": "Master"}, {"name": "Master"}]}})"));
    LogCapture log;
    auto* mixer = Resources::Load<AudioMixer>("audio/Mixer");
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->Groups().size(), 2u);
    EXPECT_EQ(Resources::Load<AudioMixerGroup>("audio/Mixer/Sfx")->parent(), nullptr);
    EXPECT_TRUE(mixer->SetFloat("SfxVolume", -80));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown parent \"Master\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a group needs a name of its own (\"Master\")"));
}

TEST(AudioMixer, BackendHearsSourcesThroughTheirGroups) {
    audiotest::TempResources res;
    res.Write("audio/tone.wav", audiotest::WavBytes(1.0));
    Engine engine;
    auto backend = std::make_unique<RecordingBackend>();
    // The system takes ownership of the backend, so the plain pointer is taken before the move and
    // is good only while the engine lives.
    RecordingBackend* heard = backend.get();
    engine.AddSystem(std::make_unique<AudioSystem>(std::move(backend)));

    AudioMixer mixer;
    AudioMixerGroup* sfx = mixer.AddGroup("Sfx", nullptr, "SfxVolume");
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetOutputAudioMixerGroup(sfx);
    source->SetClip(AudioClip::Load("audio/tone"));
    source->SetVolume(0.8f);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(source->clip(), 0.5f);
    mixer.SetFloat("SfxVolume", -6.0206f);
    engine.Step(0.1);
    ASSERT_EQ(heard->last.size(), 2u);
    EXPECT_TRUE(heard->last[0].loop);
    // Source volume times group gain is 0.8 * 0.5 = 0.4; the one-shot's own scale of 0.5 halves
    // that to 0.2.
    EXPECT_NEAR(heard->last[0].volume, 0.4, 1e-4);
    EXPECT_NEAR(heard->last[1].volume, 0.2, 1e-4);
    EXPECT_NE(heard->last[0].id, heard->last[1].id);

    mixer.SetFloat("SfxVolume", -80);
    engine.Step(0.1);
    ASSERT_EQ(heard->last.size(), 2u);
    EXPECT_EQ(heard->last[0].volume, 0);
    // A silenced voice is still handed over and its time runs on, so it is at the right place when
    // the volume comes back.
    EXPECT_NEAR(heard->last[0].time, 0.2, 1e-5);

    source->Stop();
    engine.Step(0.1);
    EXPECT_TRUE(heard->last.empty());
}
