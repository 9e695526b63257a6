#include "ui/BridgeGameRewardsController.h"

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(BridgeGameRewardsConfig);

BridgeGameRewardsInfo BridgeGameRewardsConfig::GetRewardById(int id) const {
    if (id < 0) return {};
    auto index = static_cast<size_t>(id);
    if (index < rewards.size()) return rewards[index];
    if (cycledRewards.empty()) {
        platform::Log::Error("BridgeGameRewardsConfig: no cycled reward for id {0}", id);
        return {};
    }
    return cycledRewards[(index - rewards.size()) % cycledRewards.size()];
}

BridgeGameRewardsController::BridgeGameRewardsController()
    : rewardsConfig(platform::Resources::Load<BridgeGameRewardsConfig>(CONFIG_PATH)) {
    if (!rewardsConfig) rewardsConfig = &empty_;
    if (platform::Prefs::HasKey(prefsKey)) ActiveRewardId = platform::Prefs::GetInt(prefsKey, 0);
}

BridgeGameRewardsInfo BridgeGameRewardsController::GetActiveReward() const {
    return rewardsConfig->GetRewardById(ActiveRewardId);
}

void BridgeGameRewardsController::IncreaseActiveRewardId() {
    ++ActiveRewardId;
    platform::Prefs::SetInt(prefsKey, ActiveRewardId);
    platform::Prefs::Save();
}
