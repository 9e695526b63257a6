#include "frame/PlayerData.h"

#include <limits>

PlayerData::PlayerData() : currentLevelIndex(CURRENT_LEVEL_INDEX, 0) {}

void PlayerData::IncreaseCurrentLevelIndex() {
    // The last index stays the last: it never wraps to a negative one.
    int value = currentLevelIndex.Value();
    if (value < std::numeric_limits<int>::max()) currentLevelIndex.SetValue(value + 1);
}

void PlayerData::SetCurrentLevelIndex(int value) {
    currentLevelIndex.SetValue(value);
}

void PlayerData::OnTovikInitialized() {
    GameSettings.OnTovikInitialized();
}
