#pragma once
#include "frame/GameSettings.h"
#include "frame/prefs/PlayerPrefsIntValue.h"

// The player's progress outside the level saves: the absolute level index, and the settings switches.
class PlayerData {
public:
    static constexpr const char* CURRENT_LEVEL_INDEX = "PP_CLDNX";
    // Far past the authored levels, low enough that the index of the level after it still fits an int.
    static constexpr int MAX_LEVEL_INDEX = 1000000;

    PlayerData();

    int CurrentLevelIndex() const { return currentLevelIndex.Value(); }
    // Index + 1, stored at once; the last index stays the last.
    void IncreaseCurrentLevelIndex();
    void SetCurrentLevelIndex(int value);
    void OnTovikInitialized();

    PlayerPrefsIntValue currentLevelIndex;
    ::GameSettings GameSettings;
};
