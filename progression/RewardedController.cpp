#include "progression/RewardedController.h"

#include "frame/kit/Tovik.h"
#include "frame/remote/RemoteJson.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(RewardedConfig);

RewardedController::RewardedController() {
    if (auto* config = platform::Resources::Load<RewardedConfig>(CONFIG_PATH)) data = config->RewardedInfo;
}

void RewardedController::OnTovikInitialized() {
    ReplaceRemoteRecord(Tovik::gameConfig().rewardedInfo, data, "RewardedController.OnTovikInitialized");
}

bool RewardedController::RewardAvaileable(RewardType type) const {
    if (type == RewardType::GenerateResources) return data.UseGenerators;
    return true;
}
