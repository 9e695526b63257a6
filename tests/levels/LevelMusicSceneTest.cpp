/*
 * Plays the first level and checks its sound at three points: which clip the music source holds,
 * what volume the mixer and the source give, and what the log says was started. The tests compare
 * the running game with the authored music configs, loaded by name, and wait in bounded numbers of
 * steps wherever playback may lag behind the game state.
 */
#include "LevelRoad.h"
#include "frame/GameSettings.h"
#include "frame/PlayerData.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/HeadlessHaptics.h"
#include "ui/panels/finish/MineGameFinishPanel.h"
#include "ui/sound/AudioController.h"
#include "ui/sound/MusicConfig.h"
#include "ui/sound/MusicController.h"
#include "ui/sound/SoundGlobalConfig.h"

#include <string>

namespace {

using platform::LogLevel;

class LevelMusicSceneTest : public LevelRoad {
protected:
    static MusicConfig* Authored(const char* name) { return platform::Resources::Load<MusicConfig>(name); }
    static platform::AudioSource* MusicSource() { return Game::MusicController()->Source(); }
    // Stricter than comparing CurrentMusic: a clip must really be playing and be one of the
    // config's own, whichever of its tracks is on.
    static bool Hears(const MusicConfig* music) {
        const platform::AudioSource* source = MusicSource();
        if (!source->isClipPlaying()) return false;
        for (const platform::AudioClip* clip : music->Clips)
            if (clip && source->clip() == clip) return true;
        return false;
    }
    static float Mixer(const char* parameter) {
        // Starts at 1, which no test here expects, so a parameter that leaves it unwritten fails
        // the check.
        float value = 1;
        Game::AudioController()->audioMixer->GetFloat(parameter, value);
        return value;
    }
};

// The first level as authored: its own music plays from the loading on, streamed tracks of minutes; the level-end
// panel plays the menu music, and the next level brings its music back.
TEST_F(LevelMusicSceneTest, TheLevelsMusicPlaysThenTheMenuMusicAtItsEnd) {
    // Captures from before the start, so the error count at the end covers loading, play and the
    // change of level.
    platform::LogCapture log;
    MusicConfig* meadow = Authored("Music/Meadow");
    MusicConfig* menu = Authored("Music/Menu");
    ASSERT_TRUE(meadow && menu);
    // Asserted, not just expected, since Clips[0] is read further down.
    ASSERT_EQ(meadow->Clips.size(), 3u);
    ASSERT_EQ(menu->Clips.size(), 2u);
    for (const MusicConfig* music : {meadow, menu})
        for (const platform::AudioClip* clip : music->Clips) {
            ASSERT_NE(clip, nullptr);
            EXPECT_GT(clip->length(), 60) << clip->Name();
            EXPECT_TRUE(clip->isStreamed()) << clip->Name() << " is read from its file as it plays";
        }
    EXPECT_EQ(AudioController::SoundGlobalConfig()->DefaultMusic, menu);

    ASSERT_TRUE(StartGameAt(0));
    EXPECT_EQ(Game::LevelsController()->Current()->Music, meadow);
    EXPECT_EQ(Game::MusicController()->CurrentMusic(), meadow);
    ASSERT_TRUE(StepUntil([&] { return Hears(meadow); }, 100));
    EXPECT_EQ(MusicSource()->clip(), meadow->Clips[0]) << "the meadow's tracks start with the first";
    // A looping source would repeat the first of the three tracks.
    EXPECT_FALSE(MusicSource()->loop());

    ASSERT_TRUE(BuildSite(900));
    auto* panel = platform::Scene::FindObjectOfType<MineGameFinishPanel>(true);
    ASSERT_NE(panel, nullptr);
    // Checked before stepping on to the panel, because the menu music takes over there.
    EXPECT_TRUE(Hears(meadow)) << "the level plays its own music to the end";
    ASSERT_TRUE(StepUntil([&] { return panel->gameObject()->activeInHierarchy(); }, 500));
    EXPECT_EQ(Game::MusicController()->CurrentMusic(), menu);
    ASSERT_TRUE(StepUntil([&] { return Hears(menu); }, 100));
    // The tap waits until the button's group has fully faded in.
    ASSERT_TRUE(StepUntil([&] { return panel->proceedGroup->alpha() >= 1; }, 500));
    Tap(panel, "NextButton");
    // Both conditions are needed: the scene's name alone does not tell that play has begun.
    ASSERT_TRUE(StepUntil([&] { return engine.Scenes().ActiveSceneName() == "Level2" && InGame(); }, 2000));
    EXPECT_TRUE(StepUntil([&] { return Hears(meadow); }, 100));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The settings' music switch drives the mixer's music volume at once, and the music source goes silent with it.
TEST_F(LevelMusicSceneTest, TheMusicSwitchSilencesTheMusicGroup) {
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(StepUntil([&] { return MusicSource()->isClipPlaying(); }, 100));
    GameSettings& settings = Game::PlayerData()->GameSettings;
    ASSERT_TRUE(settings.IsMusicEnabled());
    // -6.02 dB is 20 * log10(0.5), the same half volume that the source reports below.
    EXPECT_NEAR(Mixer("MusicVolume"), -6.02f, 0.01f);
    EXPECT_NEAR(MusicSource()->OutputVolume(), 0.5f, 0.01f);
    settings.SetMusicEnabled(false);
    // No step is run after the switch, so the change has to act within the call itself. -80 dB is
    // a factor of 0.0001, under the 0.001 allowed for the source.
    EXPECT_FLOAT_EQ(Mixer("MusicVolume"), -80);
    EXPECT_LT(MusicSource()->OutputVolume(), 0.001f);
    EXPECT_FLOAT_EQ(Mixer("SfxVolume"), 0) << "the sound switch is apart";
    settings.SetMusicEnabled(true);
    EXPECT_NEAR(MusicSource()->OutputVolume(), 0.5f, 0.01f);
}

// A level run with sound and vibration on writes each clip it starts and each kind of vibration to the log.
TEST_F(LevelMusicSceneTest, ALevelRunLogsTheClipsItPlaysAndTheVibrations) {
    // Stored before the start, so the game comes up with vibration on.
    platform::Prefs::SetInt("VIBROENBLDPRFSVL", 1);
    platform::Haptics::UseHeadless();
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(Game::PlayerData()->GameSettings.IsSfxEnabled());
    auto logged = [&](const std::string& text) { return log.Contains(LogLevel::Info, text); };
    // PlayStep stands last in the condition, so no further step is played once both messages are
    // there. The limit of 3000 steps is 120 s of game time.
    for (int i = 0; i < 3000 && !(logged("Sound \"mining_hit_0") && logged("Vibration: amplitude")) && PlayStep();
         ++i) {
    }
    EXPECT_TRUE(logged("Sound \"music_meadow_01\" starts at volume 0.50"));
    // The name is cut short after the 0, so any clip whose name begins this way will do.
    EXPECT_TRUE(logged("Sound \"step_0")) << "footsteps";
    EXPECT_TRUE(logged("Sound \"mining_hit_0")) << "mining hits";
    bool pitchedHit = false;
    // Contains looks for a single text; here the clip's name and the pitch must stand in the same
    // message, so the entries are searched one by one.
    for (const platform::LogEntry& e : log.Entries())
        pitchedHit = pitchedHit || (e.message.starts_with("Sound \"mining_hit_0") && e.message.ends_with("pitch 0.90"));
    EXPECT_TRUE(pitchedHit) << "the hits play at the pitch of the player's hit channel";
    EXPECT_TRUE(logged("Vibration: amplitude"));
}

}  // namespace
