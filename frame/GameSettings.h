#pragma once
#include "frame/prefs/PlayerPrefsBoolValue.h"
#include "platform/core/Event.h"

// The player's music, sound-effect and vibration switches, each stored at once in the preferences store.
class GameSettings {
public:
    static constexpr const char* SETTINGS_SAVE_MUSIC = "MSCENBLDPRFSVL";
    static constexpr const char* SETTINGS_SAVE_SFX = "SFXENBLDPRFSVL";
    static constexpr const char* SETTINGS_SAVE_VIBRO = "VIBROENBLDPRFSVL";

    GameSettings();

    // When the player never set vibration, takes the remote default (vibroDefaultValue not 0) and stores it.
    void OnTovikInitialized();

    bool IsMusicEnabled() const { return isMusicEnabled.Value(); }
    bool IsSfxEnabled() const { return isSfxEnabled.Value(); }
    bool IsVibroEnabled() const { return isVibroEnabled.Value(); }
    // The music and sound setters raise OnSoundSettingsChanged, also when the value stays the same.
    void SetMusicEnabled(bool value);
    void SetSfxEnabled(bool value);
    void SetVibroEnabled(bool value) { isVibroEnabled.SetValue(value); }

    PlayerPrefsBoolValue isMusicEnabled;
    PlayerPrefsBoolValue isSfxEnabled;
    PlayerPrefsBoolValue isVibroEnabled;

    platform::Event<> OnSoundSettingsChanged;
};
