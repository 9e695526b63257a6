#include "frame/PlayerData.h"

PlayerData::PlayerData() : currentLevelIndex(CURRENT_LEVEL_INDEX, 0) {}

void PlayerData::IncreaseCurrentLevelIndex() {
    currentLevelIndex.SetValue(currentLevelIndex.Value() + 1);
}

void PlayerData::SetCurrentLevelIndex(int value) {
    currentLevelIndex.SetValue(value);
}

void PlayerData::OnTovikInitialized() {
    GameSettings.OnTovikInitialized();
}
