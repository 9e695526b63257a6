/*
 * Checks how linear volumes become decibels, then how the music controller picks, fades and orders
 * music in a game started from its authored resources. The fixture holds the controller, its audio
 * source, one level and the musics a test builds. A typical test builds a music, makes the level
 * current with EnterLevel, advances frames with Steps and reads the source's clip and volume. A
 * choice of music shows at once in CurrentMusic while the source follows over later frames, so the
 * tests step past the fade before they check what is heard.
 */
#include "frame/GameFixture.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "ui/sound/AudioController.h"
#include "ui/sound/AudioExtensions.h"
#include "ui/sound/MusicChanger.h"
#include "ui/sound/MusicConfig.h"
#include "ui/sound/MusicController.h"
#include "ui/sound/SoundGlobalConfig.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::AudioClip;

// The scale is 20 * log10(linear), held between -80 and 0 dB: 0.5 gives 20 * -0.30103 = -6.0206,
// and 0.0001 lands exactly on the floor. Zero and negative values have no logarithm and take the
// floor too, while 2 is held at 0.
TEST(AudioExtensionsTest, LinearVolumesBecomeDecibels) {
    struct Case {
        float linear;
        float decibels;
    };
    for (const Case& c : {Case{1, 0}, Case{0.5f, -6.0206f}, Case{0.1f, -20}, Case{0.0001f, -80}, Case{0.00005f, -80},
                          Case{0, -80}, Case{-1, -80}, Case{2, 0}})
        EXPECT_NEAR(AudioExtensions::ToDecibels(c.linear), c.decibels, 0.001f) << c.linear;
    // NaN compares false with everything, so an ordinary clamp can let it through; it has to come
    // out as silence.
    EXPECT_FLOAT_EQ(AudioExtensions::ToDecibels(std::numeric_limits<float>::quiet_NaN()), -80);
}

// The real start-up's audio root and music controller, with levels and musics made here; the tracks are the game's
// short clips so that they end within a few frames.
class MusicControllerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        InitGameOnAuthoredResources();
        music = Game::MusicController();
        ASSERT_NE(music, nullptr);
        source = music->Source();
        ASSERT_NE(source, nullptr);
    }
    // The returned pointer stays valid for the whole test: the vector may move its unique_ptrs as
    // it grows, but the configs they own stay where they are.
    MusicConfig* Music(std::vector<std::string> clips, float volume = 1, bool fromRandom = false) {
        auto config = std::make_unique<MusicConfig>();
        for (const std::string& name : clips)
            config->Clips.push_back(AudioClip::Load(name));
        config->Volume = volume;
        config->StartFromRandom = fromRandom;
        configs.push_back(std::move(config));
        return configs.back().get();
    }
    // The same LevelInfo serves each call, so entering again only swaps the music of that one
    // level. SetMusic(nullptr) then makes the controller choose afresh between the level's music
    // and the default.
    void EnterLevel(MusicConfig* levelMusic) {
        level.Music = levelMusic;
        Game::LevelsController()->SetCurrent(&level);
        music->SetMusic(nullptr);
    }
    static AudioClip* Clip(const char* name) { return AudioClip::Load(name); }

    MusicController* music = nullptr;
    platform::AudioSource* source = nullptr;
    LevelInfo level;
    std::vector<std::unique_ptr<MusicConfig>> configs;
};

TEST_F(MusicControllerTest, ComesWithTheAudioRootOnASourceOfItsOwnThatNeverLoops) {
    EXPECT_EQ(music->gameObject(), Game::AudioController()->gameObject());
    EXPECT_EQ(source->outputAudioMixerGroup(), AudioController::SoundGlobalConfig()->MusicMixerGroup);
    EXPECT_FALSE(source->loop());
    EXPECT_FALSE(source->isPlaying());
    // No level is current at start-up: asking for music changes nothing.
    music->SetMusic(Music({"audio/coins"}));
    EXPECT_EQ(music->CurrentMusic(), nullptr);
    Steps(3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(MusicControllerTest, NoMusicMeansTheLevelsElseTheDefaultElseSilence) {
    SoundGlobalConfig* global = AudioController::SoundGlobalConfig();
    // Kept to be put back at the end, because the cases overwrite DefaultMusic on the shared
    // config.
    MusicConfig* authoredDefault = global->DefaultMusic;
    ASSERT_NE(authoredDefault, nullptr);
    MusicConfig* own = Music({"audio/coins"});
    MusicConfig* asked = Music({"audio/build"});
    struct Case {
        const char* name;
        MusicConfig* levelMusic;
        MusicConfig* defaultMusic;
        MusicConfig* request;
        MusicConfig* heard;
    };
    for (const Case& c : {Case{"the level's", own, authoredDefault, nullptr, own},
                          Case{"the default", nullptr, authoredDefault, nullptr, authoredDefault},
                          Case{"asked for", own, authoredDefault, asked, asked},
                          Case{"none at all", nullptr, nullptr, nullptr, nullptr}}) {
        SCOPED_TRACE(c.name);
        global->DefaultMusic = c.defaultMusic;
        EnterLevel(c.levelMusic);
        music->SetMusic(c.request);
        EXPECT_EQ(music->CurrentMusic(), c.heard);
        Steps(60);  // any fade is over
        if (c.heard) {
            EXPECT_TRUE(source->isClipPlaying());
            // ClipIndex goes on rising as tracks end, and short clips can end several times in 60
            // frames, so the modulo turns the count back into a place in the list.
            EXPECT_EQ(source->clip(), c.heard->Clips[music->PlayerOf(c.heard)->ClipIndex() % c.heard->Clips.size()]);
        } else {
            EXPECT_FALSE(source->isPlaying()) << "no music stops the source at once";
        }
    }
    global->DefaultMusic = authoredDefault;
}

// A change of music fades the playing track at 2 a second of game time, clamped to the new music's volume,
// then starts the new track at its full volume the frame after it fell silent.
TEST_F(MusicControllerTest, AChangeFadesTheOldTrackOutAndStartsTheNewOneAtOnce) {
    struct Case {
        const char* name;
        float newVolume;
        std::vector<float> volumes;  // the old track's volume frame by frame, 1/8 s each
    };
    // A 1/8 s frame at 2 a second takes off 0.25. From 0.75 that gives 0.5, 0.25, 0 for a new
    // volume of 1 or 0.5; for 0.25 the first result, 0.5, is clamped to 0.25, so silence comes a
    // frame sooner.
    for (const Case& c : {Case{"to full volume", 1, {0.5f, 0.25f, 0}}, Case{"to half", 0.5f, {0.5f, 0.25f, 0}},
                          Case{"to a quarter", 0.25f, {0.25f, 0}}}) {
        SCOPED_TRACE(c.name);
        EnterLevel(Music({"audio/music_loop"}, 0.75f));
        // From the second case on, the coins track of the case before must fade out first. Ten
        // frames are 1.25 s, well over the 0.5 s that a fade from full volume takes.
        Steps(10, 0.125);
        ASSERT_EQ(source->clip(), Clip("audio/music_loop"));
        ASSERT_FLOAT_EQ(source->volume(), 0.75f);
        music->SetMusic(Music({"audio/coins"}, c.newVolume));
        for (float expected : c.volumes) {
            Steps(1, 0.125);
            EXPECT_EQ(source->clip(), Clip("audio/music_loop"));
            EXPECT_FLOAT_EQ(source->volume(), expected);
        }
        Steps(1, 0.125);
        EXPECT_EQ(source->clip(), Clip("audio/coins"));
        EXPECT_TRUE(source->isClipPlaying());
        EXPECT_FLOAT_EQ(source->volume(), c.newVolume);
    }
}

TEST_F(MusicControllerTest, TheFadeHoldsWhileGameTimeStands) {
    EnterLevel(Music({"audio/music_loop"}));
    Steps(2, 0.1);
    music->SetMusic(Music({"audio/coins"}));
    // Frames still run at time scale 0 but game time does not, so a whole second of them leaves
    // the volume at 1. The single frame after it takes off 2 * 0.1 = 0.2.
    platform::Time::SetTimeScale(0);
    Steps(10, 0.1);
    EXPECT_FLOAT_EQ(source->volume(), 1);
    platform::Time::SetTimeScale(1);
    Steps(1, 0.1);
    EXPECT_NEAR(source->volume(), 0.8f, 1e-5f);
}

TEST_F(MusicControllerTest, TracksFollowInTurnWrappingAndAReturnResumesTheOrder) {
    const std::vector<AudioClip*> clips = {Clip("audio/coins"), Clip("audio/build"), Clip("audio/trash")};
    MusicConfig* three = Music({"audio/coins", "audio/build", "audio/trash"});
    EnterLevel(three);
    std::vector<AudioClip*> heard;
    // A track is noted when its clip differs from the last one noted, which works because
    // neighbours in the list differ. Leaving at the fifth track lets the index be read while that
    // track is current; the frame limit ends a run whose tracks do not advance.
    for (int frame = 0; frame < 400 && heard.size() < 5; ++frame) {
        Steps(1, 0.01);
        if (source->isClipPlaying() && (heard.empty() || heard.back() != source->clip()))
            heard.push_back(source->clip());
    }
    EXPECT_EQ(heard, (std::vector<AudioClip*>{clips[0], clips[1], clips[2], clips[0], clips[1]}));
    // Five tracks had the indices 0 to 4, and 4 % 3 = 1 is the second clip.
    EXPECT_EQ(music->PlayerOf(three)->ClipIndex(), 4) << "the counter only rises";

    // Away to another music and back: the same track starts again from its beginning.
    music->SetMusic(Music({"audio/music_loop"}));
    Steps(60, 0.02);
    ASSERT_EQ(source->clip(), Clip("audio/music_loop"));
    music->SetMusic(three);
    // Fading from 1 takes 0.5 s, 25 of these 30 frames. A much longer wait could let the track end
    // and raise the index past 4.
    Steps(30, 0.02);  // the fade, then the start of the track
    EXPECT_EQ(music->PlayerOf(three)->ClipIndex(), 4);
    EXPECT_EQ(source->clip(), clips[1]);
}

TEST_F(MusicControllerTest, StartFromRandomPicksTheFirstTrackFromTheRandomSource) {
    std::vector<int> firsts;
    for (uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        platform::Random::Seed(seed);
        // Each seed needs a fresh music, since one that has played before resumes its order
        // instead of drawing again.
        MusicConfig* config = Music({"audio/coins", "audio/build", "audio/trash"}, 1, true);
        EnterLevel(config);
        const int first = music->PlayerOf(config)->ClipIndex();
        ASSERT_GE(first, 0);
        ASSERT_LT(first, 3);
        EXPECT_EQ(music->PlayerOf(config)->TargetClip(), config->Clips[first]);
        firsts.push_back(first);
    }
    EXPECT_NE(std::count(firsts.begin(), firsts.end(), firsts[0]), 8) << "not always the same track";
    // With no tracks there is nothing to draw from: the index stays 0 and the target clip is null.
    MusicConfig* empty = Music({}, 1, true);
    EnterLevel(empty);
    EXPECT_EQ(music->PlayerOf(empty)->ClipIndex(), 0);
    EXPECT_EQ(music->PlayerOf(empty)->TargetClip(), nullptr);
    Steps(60);
    EXPECT_FALSE(source->isPlaying()) << "a music without tracks leaves the source playing nothing";
}

TEST_F(MusicControllerTest, AChangerPlaysItsMusicWhileItLivesThenTheLevelsAgain) {
    MusicConfig* levelMusic = Music({"audio/coins"});
    MusicConfig* own = Music({"audio/build"});
    struct Case {
        const char* name;
        bool defaultOnDestroy;
        bool quitting;
        MusicConfig* after;
    };
    for (const Case& c : {Case{"back to the level's", true, false, levelMusic}, Case{"kept", false, false, own},
                          Case{"quitting", true, true, own}}) {
        SCOPED_TRACE(c.name);
        EnterLevel(levelMusic);
        auto* go = platform::GameObject::Create("Changer");
        // The object stays inactive until its fields are set, so the changer finds its music when
        // activation starts it. The switch then shows without a frame in between.
        go->SetActive(false);
        auto* changer = go->AddComponent<MusicChanger>();
        changer->music = own;
        changer->defaultOnDestroy = c.defaultOnDestroy;
        go->SetActive(true);
        EXPECT_EQ(music->CurrentMusic(), own);
        // Quitting outranks defaultOnDestroy: with both true the changer's music stays current.
        changer->quitting = c.quitting;  // as the application's quit marks it
        platform::Destroy(go);
        Steps(1);
        EXPECT_EQ(music->CurrentMusic(), c.after);
    }
}

}  // namespace
