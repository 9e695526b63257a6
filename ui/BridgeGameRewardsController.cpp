#include "ui/BridgeGameRewardsController.h"

#include "platform/core/Prefs.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(BridgeGameRewardsConfig);

BridgeGameRewardsController::BridgeGameRewardsController()
    : config(platform::Resources::Load<BridgeGameRewardsConfig>(CONFIG_PATH)) {
    if (platform::Prefs::HasKey(SAVE_KEY)) activeRewardIndex = platform::Prefs::GetInt(SAVE_KEY, 0);
}
