/*
 * Drives an AudioSource frame by frame and checks its clock, its one-shots, its reaction to being
 * disabled or destroyed, and the fields it reads from JSON. No output device is set up: whether
 * something plays, and how far it has got, follows from the engine steps alone. The fixture
 * supplies the clips and the source, and a test starts sounds, steps the engine and reads the
 * state back. The last test loads the sounds from the source tree instead.
 */
#include <gtest/gtest.h>

#include "AudioTestFiles.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldIO.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

// Clips of 1 s and 0.25 s, a source on an active object, frames of 0.1 s.
class AudioSourceTest : public ::testing::Test {
protected:
    // The files must be written before they are loaded, and res has already switched the resources
    // root by the time this runs.
    void SetUp() override {
        res.Write("audio/second.wav", audiotest::WavBytes(1.0));
        res.Write("audio/quarter.wav", audiotest::WavBytes(0.25));
        second = AudioClip::Load("audio/second");
        quarter = AudioClip::Load("audio/quarter");
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(0.1);
    }

    // Members are destroyed in reverse order, so the engine goes before the temporary folder. The
    // raw pointers below own nothing.
    audiotest::TempResources res;
    Engine engine;
    AudioClip* second = nullptr;
    AudioClip* quarter = nullptr;
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, ClipPlaysWithRealTimeAndEndsUnlessLooped) {
    source->SetClip(second);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Time::SetTimeScale(0);  // a paused game still hears its sounds run on
    Frames(4);
    EXPECT_NEAR(source->time(), 0.4, 1e-5);
    Time::SetTimeScale(1);
    // Six more frames bring the clip to 1.0 s, its full length: it ends by itself and the clock
    // returns to 0.
    Frames(6);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);

    source->SetLoop(true);
    source->SetPitch(2);
    source->Play();
    Frames(6);
    EXPECT_TRUE(source->isPlaying());
    // 0.6 s at pitch 2 covers 1.2 s of a 1 s clip, so the loop has wrapped to 0.2.
    EXPECT_NEAR(source->time(), 0.2, 1e-5);

    source->Play();  // again from the start
    EXPECT_EQ(source->time(), 0);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
    source->SetClip(second);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(quarter, 0.5f);
    Frames(1);
    source->PlayOneShot(quarter);
    source->PlayOneShot(second, 2);
    ASSERT_EQ(source->oneShots().size(), 3u);
    EXPECT_FLOAT_EQ(source->oneShots()[0].volumeScale, 0.5f);

    Frames(2);  // the first quarter has run out, the second has 0.05 s left
    ASSERT_EQ(source->oneShots().size(), 2u);
    // The remaining shots keep their order: after 0.3 s the first quarter is gone, so the second
    // moves to index 0, ahead of the one-second shot.
    EXPECT_EQ(source->oneShots()[0].clip.Get(), quarter);

    source->SetClip(nullptr);  // cuts the clip, not the one-shots
    EXPECT_FALSE(source->isClipPlaying());
    EXPECT_TRUE(source->isPlaying());
    // This frame takes the second quarter past its 0.25 s, which leaves only the one-second shot.
    Frames(1);
    EXPECT_EQ(source->oneShots().size(), 1u);
    source->Stop();
    EXPECT_TRUE(source->oneShots().empty());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NothingToPlayStaysSilent) {
    // No clip has been set yet, so both calls must pass without starting a sound.
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());

    LogCapture log;
    source->SetClip(second);
    // From here the clip is valid and only the inactive object keeps the source silent; the
    // attempt has to leave a warning.
    source->gameObject()->SetActive(false);
    source->Play();
    source->PlayOneShot(quarter);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled audio source"));

    source->gameObject()->SetActive(true);
    source->Play();
    source->gameObject()->SetActive(false);  // disabling stops it
    EXPECT_FALSE(source->isPlaying());

    source->gameObject()->SetActive(true);
    source->Play();
    // Destroyed while playing: the source must also drop out of the audio system's list, or the
    // system would keep a dead entry.
    Destroy(source->gameObject());
    Frames(2);
    EXPECT_TRUE(AudioSystem::Get().Sources().empty());
}

TEST_F(AudioSourceTest, AuthoredFieldsNameClipsAndGroups) {
    res.Write("audio/Mixer.json", std::string(R"({"type": "AudioMixer", "fields": {"groups": [
        {"name": "Master", "volume": -6.0206}, {"name": "Sfx", "parent": "Master"}]}})"));
    Json fields = {
        {"clip", "audio/quarter"}, {"outputAudioMixerGroup", "audio/Mixer/Sfx"}, {"loop", true}, {"volume", 0.5}};
    ReadContext ctx;
    FieldReader reader(fields, ctx);
    source->Fields(reader);
    EXPECT_EQ(ctx.errors, 0);
    EXPECT_EQ(source->clip(), quarter);
    ASSERT_NE(source->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup()->Name(), "Sfx");
    EXPECT_TRUE(source->loop());
    // The source's 0.5 times the master's -6.0206 dB (0.5) gives 0.25; Sfx adds no change of its
    // own.
    EXPECT_NEAR(source->OutputVolume(), 0.25, 1e-4);

    LogCapture log;
    // Names that can't be found must clear the clip and group set above, not leave the old ones in
    // place.
    Json broken = {{"clip", "audio/absent"}, {"outputAudioMixerGroup", "audio/Mixer/Voices"}};
    FieldReader brokenReader(broken, ctx);
    source->Fields(brokenReader);
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "audio/absent"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no group \"Voices\""));
}

TEST(GeneratedSounds, EveryCommittedClipLoads) {
    Engine engine;
    const std::string previous = Resources::Root();
    // These clips are read from the source tree's own resources folder, so the shared root is
    // switched here and put back at the end.
    Resources::SetRoot(std::string(BLOCKYARD_SOURCE_DIR) + "/resources");
    for (const char* name : {"audio/step_01", "audio/step_04", "audio/mining_hit_01", "audio/mining_hit_03",
                             "audio/pickup", "audio/build", "audio/coins", "audio/button_click"}) {
        AudioClip* clip = AudioClip::Load(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.02f) << name;
        EXPECT_LT(clip->length(), 1.0f) << name;
    }
    AudioClip* music = AudioClip::Load("audio/music_loop");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isStreamed());
    Resources::SetRoot(previous);
}
