#pragma once
#include "frame/prefs/PlayerPrefsBoolValue.h"

// The player's music, sound-effect and vibration switches, each stored at once in the preferences store.
class GameSettings {
public:
    static constexpr const char* SETTINGS_SAVE_MUSIC = "MSCENBLDPRFSVL";
    static constexpr const char* SETTINGS_SAVE_SFX = "SFXENBLDPRFSVL";
    static constexpr const char* SETTINGS_SAVE_VIBRO = "VIBROENBLDPRFSVL";

    GameSettings();

    // When the player never set vibration, takes the remote default (vibroDefaultValue not 0) and stores it.
    void OnTovikInitialized();

    PlayerPrefsBoolValue isMusicEnabled;
    PlayerPrefsBoolValue isSfxEnabled;
    PlayerPrefsBoolValue isVibroEnabled;
};
