/*
 * Keeps the player's level index within 0 to MAX_LEVEL_INDEX when it is read at start and when it
 * is stepped up, writing changes through the preference value.
 */
#include "frame/PlayerData.h"

#include "platform/core/Log.h"

#include <algorithm>

PlayerData::PlayerData() : currentLevelIndex(CURRENT_LEVEL_INDEX, 0) {
    const int stored = currentLevelIndex.Value();
    if (stored < 0 || stored > MAX_LEVEL_INDEX) {
        // A stored -5 becomes 0 and 2000000 becomes 1000000.
        const int read = std::clamp(stored, 0, MAX_LEVEL_INDEX);
        platform::Log::Error("The stored level index {} is outside 0 to {}; {} is read", stored, MAX_LEVEL_INDEX, read);
        currentLevelIndex.SetValue(read);
    }
}

void PlayerData::IncreaseCurrentLevelIndex() {
    int value = currentLevelIndex.Value();
    if (value < MAX_LEVEL_INDEX) currentLevelIndex.SetValue(value + 1);
}

void PlayerData::SetCurrentLevelIndex(int value) {
    currentLevelIndex.SetValue(value);
}

void PlayerData::OnTovikInitialized() {
    GameSettings.OnTovikInitialized();
}
