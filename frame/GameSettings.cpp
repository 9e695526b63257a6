/*
 * Ties each switch to its preference key and default; sound listeners are told after the new value
 * is set.
 */
#include "frame/GameSettings.h"

#include "frame/kit/Tovik.h"

GameSettings::GameSettings()
    : isMusicEnabled(SETTINGS_SAVE_MUSIC, true),
      isSfxEnabled(SETTINGS_SAVE_SFX, true),
      isVibroEnabled(SETTINGS_SAVE_VIBRO, false) {}

void GameSettings::OnTovikInitialized() {
    // Storing the remote value makes it count as saved, so later remote changes no longer affect
    // it.
    if (!isVibroEnabled.HasSavedValue()) isVibroEnabled.SetValue(Tovik::gameConfig().vibroDefaultValue != 0);
}

void GameSettings::SetMusicEnabled(bool value) {
    isMusicEnabled.SetValue(value);
    OnSoundSettingsChanged.Raise();
}

void GameSettings::SetSfxEnabled(bool value) {
    isSfxEnabled.SetValue(value);
    OnSoundSettingsChanged.Raise();
}
