/*
 * Drives the settings window by touch in a running level and compares what the player sees with
 * the mixer levels, the stored preferences and GameSettings. The fixture's helpers look their
 * objects up again at each call, so they need a started level and can still be used after
 * RestartProcess. A touch takes effect only as frames are stepped, so Steps or StepUntil stands
 * between a press and its checks. The first test also restarts the game on the stored preferences,
 * the second turns a fade back before it ends, and the third works with screen rectangles and,
 * where a window opens, a saved frame.
 */
#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "frame/PlayerData.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/ui/Canvas.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/settings/SettingsBlock.h"
#include "ui/panels/settings/SettingsPanel.h"
#include "ui/sound/SoundEventReceiver.h"

#include <string>

namespace {

using platform::Transform;

// The level's HUD as the game starts it: the settings button opens the window, its toggles switch the music,
// sound and vibration at once and the switches come back after a restart.
class SettingsSceneTest : public LevelRoad {
protected:
    // Gives the first match, or null if there is none. A name that several rows share, such as
    // Knob, has to be looked up below its own row.
    static Transform* Named(const std::string& name) {
        for (auto* t : GameUIController::Instance()->gameObject()->GetComponentsInChildren<Transform>(true))
            if (t->gameObject()->Name() == name) return t;
        return nullptr;
    }
    // The true lets the search find the panel while its object is inactive, as it is before the
    // first press.
    static SettingsPanel* Panel() { return platform::Scene::FindObjectOfType<SettingsPanel>(true); }
    static float Mixer(const char* parameter) {
        // No check expects 1, so a parameter that GetFloat leaves unwritten cannot pass for 0 dB.
        float db = 1;
        platform::Resources::Load<platform::AudioMixer>("audio/GameMixer")->GetFloat(parameter, db);
        return db;
    }
    static GameSettings& Settings() { return Game::PlayerData()->GameSettings; }
    // Taps the knob of one toggle row and lets the interface take the touch.
    void Toggle(const std::string& row) {
        Tap(Named(row), "Knob");
        Steps(2);
    }
    static int Clicks() {
        int n = 0;
        for (const auto& shot : Game::UiSoundEventReceiver()->defaultChannelAudioSource->oneShots())
            n += shot.clip->path().find("button_click") != std::string::npos;
        return n;
    }
};

TEST_F(SettingsSceneTest, HudButtonOpensTheWindowAndTheSwitchesActAtOnceAndPersist) {
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(GameUIController::Instance());
    SettingsPanel* panel = Panel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Mixer("SfxVolume"), 0);
    // Half amplitude in decibels: 20 * log10(0.5) = -6.02.
    EXPECT_NEAR(Mixer("MusicVolume"), -6.02f, 0.01f);

    Tap(GameUIController::Instance(), "SettingsButton");
    Steps(1);
    EXPECT_EQ(Clicks(), 1) << "the HUD button clicks";
    ASSERT_TRUE(StepUntil([&] { return panel->IsActive() && panel->selfGroup->alpha() >= 1; }, 100));
    EXPECT_TRUE(Named("OnIcon")->gameObject()->activeSelf());

    Toggle("SoundToggle");
    EXPECT_FALSE(Settings().IsSfxEnabled());
    EXPECT_FLOAT_EQ(Mixer("SfxVolume"), -80) << "sound effects are muted at once";
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(platform::Prefs::GetInt("SFXENBLDPRFSVL", -1), 0);
    // A gain of -80 dB would still be 10^(-80/20) = 0.0001, which EXPECT_FLOAT_EQ does not take
    // for 0, so the muted source has to be truly silent.
    EXPECT_FLOAT_EQ(Game::UiSoundEventReceiver()->defaultChannelAudioSource->OutputVolume(), 0);
    Toggle("SoundToggle");
    EXPECT_GT(Clicks(), 0) << "switching sound on is heard";
    EXPECT_FLOAT_EQ(Mixer("SfxVolume"), 0);
    EXPECT_GT(Game::UiSoundEventReceiver()->defaultChannelAudioSource->OutputVolume(), 0.9f);
    // Leaves sound off again, so that the restart below has a changed switch to bring back.
    Toggle("SoundToggle");

    Toggle("MusicToggle");
    EXPECT_FALSE(Settings().IsMusicEnabled());
    EXPECT_FLOAT_EQ(Mixer("MusicVolume"), -80);
    EXPECT_EQ(platform::Prefs::GetInt("MSCENBLDPRFSVL", -1), 0);

    // Vibration starts off, unlike the other two, so one tap turns it on. The state to persist is
    // then off, off, on, the reverse of the starting one in each switch.
    Toggle("VibrationToggle");
    EXPECT_TRUE(Settings().IsVibroEnabled());
    EXPECT_EQ(platform::Prefs::GetInt("VIBROENBLDPRFSVL", -1), 1);
    Steps(20);  // the knobs slide on real time
    Transform* knob = Named("VibrationToggle");
    ASSERT_TRUE(knob);
    // The range is taken once from the row, so pointing knob at the child inside the loop does not
    // disturb the iteration.
    for (auto* t : knob->gameObject()->GetComponentsInChildren<Transform>(true)) {
        if (t->gameObject()->Name() == "Knob") knob = t;
    }
    EXPECT_NEAR(knob->position().x, Named("VibrationToggle")->Find("Track/OnAnchor")->position().x, 0.5f);

    // a second press closes it: input stops at once, the window goes when the fade ends
    Tap(GameUIController::Instance(), "SettingsButton");
    Steps(2);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(panel->selfGroup->blocksRaycasts);
    ASSERT_TRUE(StepUntil([&] { return !panel->gameObject()->activeSelf(); }, 100));
    EXPECT_FLOAT_EQ(panel->selfGroup->alpha(), 0);

    // The checks after this go through Settings() and Mixer(), not through panel, which was found
    // before the restart.
    ASSERT_TRUE(RestartProcess(folders.data.File("prefs.json")));
    EXPECT_FALSE(Settings().IsSfxEnabled());
    EXPECT_FALSE(Settings().IsMusicEnabled());
    EXPECT_TRUE(Settings().IsVibroEnabled());
    EXPECT_FLOAT_EQ(Mixer("SfxVolume"), -80) << "the stored switch is applied at start";
    EXPECT_FLOAT_EQ(Mixer("MusicVolume"), -80);
}

TEST_F(SettingsSceneTest, SecondPressDuringTheOpeningFadeClosesFromWhereItIs) {
    ASSERT_TRUE(StartGameAt(0));
    SettingsPanel* panel = Panel();
    ASSERT_TRUE(panel);
    Tap(GameUIController::Instance(), "SettingsButton");
    // Five frames must end inside the fade; the two asserts on opening stop the test if the fade
    // has not begun or is already over.
    Steps(5);
    const float opening = panel->selfGroup->alpha();
    ASSERT_GT(opening, 0);
    ASSERT_LT(opening, 1);
    EXPECT_FALSE(panel->gdrpButton->activeSelf()) << "the stand-in does not say consent rules apply";

    Tap(GameUIController::Instance(), "SettingsButton");
    Steps(2);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_GT(panel->selfGroup->alpha(), 0);
    // With opening at 0.4 the limit is 0.5: room for a frame of rising before the press is taken,
    // but not for a jump to full.
    EXPECT_LT(panel->selfGroup->alpha(), opening + 0.1f) << "the fade turns back, it does not jump";
    ASSERT_TRUE(StepUntil([&] { return !panel->gameObject()->activeSelf(); }, 100));
}

// The open window lies over the HUD: where the quest block reaches under it a touch lands on the window, and the
// backpack tag is drawn under it. A switch toggles from a tap anywhere on its track, not only on its knob.
TEST_F(SettingsSceneTest, OpenWindowLiesOverTheHudAndASwitchTogglesFromAnywhereOnItsTrack) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource(nullptr);  // the HUD as the window shows it
    folders.data.Write("kit_remote_config.json", R"({"abInfo": {"shipTutorIndex": 99}})");
    ASSERT_TRUE(StartGameAt(0));
    // Stones on the back show the backpack tag; the feet arrow grows in meanwhile.
    Backpack()->AddDebugThing(platform::Resources::Load<ThingConfig>("Things/Stone"), 5);
    Steps(150);
    SettingsPanel* panel = Panel();
    Tap(GameUIController::Instance(), "SettingsButton");
    ASSERT_TRUE(StepUntil([&] { return panel->selfGroup->alpha() >= 1; }, 100));

    const platform::UiRect board = panel->settingsBlock->GetComponent<platform::RectTransform>()->ScreenRect();
    const platform::UiRect quest =
        Named("QuestBlock")->gameObject()->GetComponent<platform::RectTransform>()->ScreenRect();
    // The middle of the band the two share in height: for a board from 200 to 900 and a quest
    // block from 800 to 1000 it is (800 + 900) / 2 = 850. Without an overlap the point falls in
    // the gap between them and the assert below fails.
    const platform::Vector2 under(quest.center().x,
                                  (std::max(board.yMin(), quest.yMin()) + std::min(board.yMax(), quest.yMax())) / 2);
    ASSERT_TRUE(board.Contains(under) && quest.Contains(under)) << "the quest block reaches under the window";
    platform::GameObject* hit = platform::UiSystem::Get().Raycast(under);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->transform()->IsChildOf(panel->transform())) << "the touch reached " << hit->Name();
    if (window) {
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(TakeScreenshot(engine, 0.02, "settings-window.png", pixels, width, height));
        // Nothing of the world behind shows through: the frame is opaque everywhere, the feet arrow's edges too.
        int channels = 0, translucent = 0;
        // The pixels buffer holds three bytes a pixel and no alpha, so the saved file is read
        // back. The 4 asks for RGBA, which puts alpha at i * 4 + 3.
        unsigned char* rgba =
            stbi_load((ScreenshotFolder() + "/settings-window.png").c_str(), &width, &height, &channels, 4);
        ASSERT_TRUE(rgba);
        for (int i = 0; i < width * height; ++i)
            translucent += rgba[i * 4 + 3] < 255;
        stbi_image_free(rgba);
        EXPECT_EQ(translucent, 0);
    }

    // The end of each track away from its knob.
    for (const char* row : {"MusicToggle", "SoundToggle", "VibrationToggle"}) {
        // The std::string makes this compare text; two const char pointers would be compared by
        // address.
        const bool on = row == std::string("MusicToggle")   ? Settings().IsMusicEnabled()
                        : row == std::string("SoundToggle") ? Settings().IsSfxEnabled()
                                                            : Settings().IsVibroEnabled();
        const platform::UiRect track =
            Named(row)->Find("Track")->gameObject()->GetComponent<platform::RectTransform>()->ScreenRect();
        const platform::UiRect knob =
            Named(row)->Find("Track/Knob")->gameObject()->GetComponent<platform::RectTransform>()->ScreenRect();
        // Picks the end opposite the knob, 4 inside the edge. On a track from 100 to 180 a knob
        // centred at 160 gives 104, one at 120 gives 176.
        const float x = knob.center().x > track.center().x ? track.xMin() + 4 : track.xMax() - 4;
        const platform::Vector2 at(x, track.center().y);
        // A point on the knob would prove nothing about the track.
        ASSERT_FALSE(knob.Contains(at)) << row;
        platform::UiSystem::Get().QueuePointer(0, platform::PointerPhase::Down, at);
        platform::UiSystem::Get().QueuePointer(0, platform::PointerPhase::Up, at);
        Steps(2);
        const bool now = row == std::string("MusicToggle")   ? Settings().IsMusicEnabled()
                         : row == std::string("SoundToggle") ? Settings().IsSfxEnabled()
                                                             : Settings().IsVibroEnabled();
        EXPECT_NE(now, on) << row << " did not switch from a tap on its track";
    }
}

}  // namespace
