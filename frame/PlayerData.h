#pragma once
#include "frame/GameSettings.h"
#include "frame/prefs/PlayerPrefsIntValue.h"

// The player's progress outside the level saves: the absolute level index, and the settings switches.
class PlayerData {
public:
    static constexpr const char* CURRENT_LEVEL_INDEX = "PP_CLDNX";

    PlayerData();

    int CurrentLevelIndex() const { return currentLevelIndex.Value(); }
    // Index + 1, stored at once.
    void IncreaseCurrentLevelIndex();
    void SetCurrentLevelIndex(int value);
    void OnTovikInitialized();

    PlayerPrefsIntValue currentLevelIndex;
    ::GameSettings GameSettings;
};
