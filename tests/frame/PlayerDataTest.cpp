/*
 * Checks how the level index and the settings switches pass through the preference store. Values
 * are read back through a second, fresh object, so what it returns has to come from the store and
 * not from memory. The table tests empty the store before each row, since a key left by one row
 * would change what the next one sees.
 */
#include "frame/PlayerData.h"
#include "frame/kit/KitFixture.h"
#include "frame/kit/TovikApp.h"
#include "platform/core/Prefs.h"

class PlayerDataTest : public KitFixture {};

TEST_F(PlayerDataTest, LevelIndexIsStoredAtOnce) {
    PlayerData data;
    EXPECT_EQ(data.CurrentLevelIndex(), 0);
    int saves = platform::Prefs::SaveCount();
    // The save count is compared with the one taken just before, so the increase has to save
    // exactly once; a change held in memory until later would fail here.
    data.IncreaseCurrentLevelIndex();
    EXPECT_EQ(platform::Prefs::GetInt("PP_CLDNX"), 1);
    EXPECT_EQ(platform::Prefs::SaveCount(), saves + 1);
    data.SetCurrentLevelIndex(7);
    EXPECT_EQ(PlayerData().CurrentLevelIndex(), 7);
}

TEST_F(PlayerDataTest, VibrationTakesTheRemoteDefaultOnlyWithoutAStoredChoice) {
    struct Case {
        int stored;  // -1: never set
        int vibroDefaultValue;
        bool expected;
    };
    // A stored choice beats the remote value both ways: {0, 1, false} and {1, 0, true}. Without
    // one, a remote value other than 0 turns vibration on, 5 as well as 1.
    const Case cases[] = {{-1, 0, false}, {-1, 1, true}, {-1, 5, true}, {0, 1, false}, {1, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " " << c.vibroDefaultValue);
        // The order matters: old state is cleared, then the stored choice and the remote config
        // are written, and init runs last, so OnTovikInitialized finds this row's values.
        VxManager::ResetInstance();
        platform::Prefs::DeleteAll();
        if (c.stored >= 0) platform::Prefs::SetInt("VIBROENBLDPRFSVL", c.stored);
        folders.data.Write("kit_remote_config.json",
                           "{\"vibroDefaultValue\": " + std::to_string(c.vibroDefaultValue) + "}");
        TovikApp::init();
        PlayerData data;
        data.OnTovikInitialized();
        EXPECT_EQ(data.GameSettings.isVibroEnabled.Value(), c.expected);
        // an unchanged switch writes nothing, so a remote "off" leaves the choice open
        EXPECT_EQ(platform::Prefs::HasKey("VIBROENBLDPRFSVL"), c.stored >= 0 || c.expected);
        EXPECT_TRUE(data.GameSettings.isMusicEnabled.Value());
    }
}

TEST_F(PlayerDataTest, SoundSwitchesRaiseTheirEventAndStoreOnlyChanges) {
    struct Case {
        const char* key;
        void (GameSettings::*set)(bool);
        bool value;
        bool stored;  // the key exists afterwards
        int raised;
    };
    // With an empty store music and effects start on and vibration off, so the first row of each
    // pair asks for the present value and the second changes it. Vibration follows the same
    // storing rule but raises no sound event, hence 0.
    const Case cases[] = {
        {"MSCENBLDPRFSVL", &GameSettings::SetMusicEnabled, true, false, 1},  // unchanged: raised, not written
        {"MSCENBLDPRFSVL", &GameSettings::SetMusicEnabled, false, true, 1},
        {"SFXENBLDPRFSVL", &GameSettings::SetSfxEnabled, true, false, 1},
        {"SFXENBLDPRFSVL", &GameSettings::SetSfxEnabled, false, true, 1},
        {"VIBROENBLDPRFSVL", &GameSettings::SetVibroEnabled, false, false, 0},
        {"VIBROENBLDPRFSVL", &GameSettings::SetVibroEnabled, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.value);
        platform::Prefs::DeleteAll();
        GameSettings settings;
        int raised = 0;
        auto sub = settings.OnSoundSettingsChanged.Subscribe([&] { ++raised; });
        (settings.*c.set)(c.value);
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(platform::Prefs::HasKey(c.key), c.stored);
        if (c.stored) {
            EXPECT_EQ(platform::Prefs::GetInt(c.key), c.value ? 1 : 0);
        }
        // For the effects and vibration rows this compares the music default on both sides, as
        // those setters leave music alone.
        EXPECT_EQ(GameSettings().isMusicEnabled.Value(), settings.IsMusicEnabled()) << "read back as stored";
    }
}
