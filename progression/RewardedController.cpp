/*
 * Offers rewarded advertisements by kind of reward and hands each result back to the caller that
 * asked. The enumeration value of a kind picks its placement name, which is what the kit is asked
 * about and told to show. A show stores the kind and the callback, and the kit's close report
 * reads them back, so only one may be pending at a time. The offer switches come from the config
 * asset and may be updated from the kit's game config after it initializes.
 */
#include "progression/RewardedController.h"

#include "frame/kit/Tovik.h"
#include "frame/remote/RemoteJson.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <algorithm>
#include <array>

BLOCKYARD_REGISTER(RewardedConfig);

namespace {

// Indexed by the RewardType value, so the order must follow the enumeration: Pet is 11 and finds
// "ad_rewarded_pet". A new kind needs its entry at the same position.
constexpr std::array<const char*, 13> PLACEMENTS = {"ad_rewarded_etools",
                                                    "ad_rewarded_backpack",
                                                    "ad_rewarded_pig",
                                                    "ad_rewarded_generateResources",
                                                    "ad_rewarded_multiply_reward",
                                                    "ad_rewarded_skip_upgrade",
                                                    "ad_rewarded_upgrade_factory",
                                                    "ad_rewarded_several_farmers",
                                                    "ad_rewarded_several_factories",
                                                    "ad_rewarded_reseller",
                                                    "ad_rewarded_upgrade_gems",
                                                    "ad_rewarded_pet",
                                                    "ad_rewarded_choose_skin"};

bool Known(RewardedController::RewardType type) {
    auto value = static_cast<int>(type);
    if (value >= 0 && value < static_cast<int>(PLACEMENTS.size())) return true;
    platform::Log::Error("Didn't find reward name for rewardType = {0}", value);
    return false;
}

}  // namespace

int RewardedRemoteInfo::GemsForBiome(int biomIndex) const {
    // An empty table would make last -1 and give std::clamp an upper bound below its lower one.
    if (AmountGemsForViewingAdsInBiomes.empty()) return 0;
    int last = static_cast<int>(AmountGemsForViewingAdsInBiomes.size()) - 1;
    // With the five default entries, biome 7 is clamped to index 4 and gives 400, and biome -1
    // gives 150.
    return AmountGemsForViewingAdsInBiomes[static_cast<size_t>(std::clamp(biomIndex, 0, last))];
}

RewardedController::RewardedController() {
    if (auto* config = platform::Resources::Load<RewardedConfig>(CONFIG_PATH)) info = config->RewardedInfo;
}

void RewardedController::OnTovikInitialized() {
    ReplaceRemoteRecord(Tovik::gameConfig().rewardedInfo, info, "RewardedController.OnTovikInitialized");
}

std::string RewardedController::GetRewardAdName(RewardType type) {
    if (!Known(type)) return "";
    return PLACEMENTS[static_cast<size_t>(type)];
}

// Tells only whether the offer is switched on; RewardReady asks the kit for an advertisement.
// Kinds without a switch, and unknown ones, count as available.
bool RewardedController::RewardAvaileable(RewardType type) const {
    if (!Known(type)) return true;
    switch (type) {
        case RewardType::EnchantedTool:
            return info.UseEnchantedTools;
        case RewardType::BackPack:
            return info.UseBackpack;
        case RewardType::PigMount:
            return info.UsePig;
        case RewardType::GenerateResources:
            return info.UseGenerators;
        default:
            return true;
    }
}

bool RewardedController::RewardReady(RewardType type) const {
    return Tovik::isRewardedAvailable(GetRewardAdName(type));
}

void RewardedController::ShowRewarded(RewardType type, ShowedCallback onShowed) {
    if (showing_) {
        platform::Log::Warning("RewardedController: an advertisement for {0} is still up; {1} is refused",
                               GetRewardAdName(lastRewardType), GetRewardAdName(type));
        if (onShowed) onShowed(false);
        return;
    }
    // Stored before the kit is called, since OnClosed needs all three when the close is reported.
    lastRewardType = type;
    rewardedShowedCallback = std::move(onShowed);
    showing_ = true;
    // The kit's callback holds only a weak reference, so a close reported after the controller is
    // destroyed finds nothing to lock and does nothing.
    std::weak_ptr<RewardedController*> alive = alive_;
    Tovik::showRewarded(GetRewardAdName(type), [alive](bool earned) {
        if (auto self = alive.lock()) (*self)->OnClosed(earned);
    });
}

void RewardedController::OnClosed(bool earned) {
    showing_ = false;
    if (rewardedShowedCallback) rewardedShowedCallback(earned);
    if (earned) OnRewardedShowed.Raise(lastRewardType);
    OnRewardedClosed.Raise();
}
