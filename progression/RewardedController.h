#pragma once
#include "platform/core/Event.h"
#include "platform/core/Resources.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The remotely tunable switches and numbers of rewarded offers; the field names are its JSON keys.
struct RewardedRemoteInfo {
    bool UseEnchantedTools = true;
    bool UseBackpack = true;
    bool UsePig = true;
    bool UseGenerators = true;
    int RewardsMultiply = 3;
    bool IgnoreLastChainBehaviour = true;
    bool UseUpgradeAds = false;
    std::vector<int> AmountGemsForViewingAdsInBiomes{150, 200, 300, 350, 400};

    template <class V>
    void Fields(V& v) {
        v("UseEnchantedTools", UseEnchantedTools);
        v("UseBackpack", UseBackpack);
        v("UsePig", UsePig);
        v("UseGenerators", UseGenerators);
        v("RewardsMultiply", RewardsMultiply);
        v("IgnoreLastChainBehaviour", IgnoreLastChainBehaviour);
        v("UseUpgradeAds", UseUpgradeAds);
        v("AmountGemsForViewingAdsInBiomes", AmountGemsForViewingAdsInBiomes);
    }

    // The money of one watched advertisement in the given biome; the last entry covers every later biome.
    int GemsForBiome(int biomIndex) const;
};

// The rewarded advertisement tuning authored for the build ("Configs/RewardedConfig").
class RewardedConfig : public platform::DataAsset {
public:
    RewardedRemoteInfo RewardedInfo;

    template <class V>
    void Fields(V& v) {
        v("RewardedInfo", RewardedInfo);
    }
};

// The game's layer over the kit's rewarded advertisements: one placement per kind of reward, the remote
// switches of the offers, and one advertisement at a time whose result goes to its caller.
class RewardedController {
public:
    enum class RewardType : int32_t {
        EnchantedTool = 0,
        BackPack = 1,
        PigMount = 2,
        GenerateResources = 3,
        MultiplyReward = 4,
        UpgradeReward = 5,
        UpgradeFactory = 6,
        SeveralFarmers = 7,
        UpgradeSeveralFactories = 8,
        Reseller = 9,
        UpgradeGems = 10,
        Pet = 11,
        UnlockSkin = 12
    };
    using ShowedCallback = std::function<void(bool earned)>;
    static constexpr const char* CONFIG_PATH = "Configs/RewardedConfig";

    RewardedController();
    void OnTovikInitialized();

    const RewardedRemoteInfo& Info() const { return info; }
    int RewardMultiplier() const { return info.RewardsMultiply; }

    static std::string GetRewardAdName(RewardType type);
    bool RewardAvaileable(RewardType type) const;
    bool RewardReady(RewardType type) const;
    // Shows an advertisement of the kind; onShowed gets true only when the reward was earned. While one is
    // pending, a further show is refused: a warning is logged and its callback gets false at once.
    void ShowRewarded(RewardType type, ShowedCallback onShowed);
    bool IsShowing() const { return showing_; }

    // Raised after the caller's callback, once per advertisement watched to the end.
    platform::Event<RewardType> OnRewardedShowed;
    // Raised last, whenever an advertisement closes, earned or not.
    platform::Event<> OnRewardedClosed;

    RewardedRemoteInfo info;

private:
    void OnClosed(bool earned);

    ShowedCallback rewardedShowedCallback;
    RewardType lastRewardType = RewardType::EnchantedTool;
    bool showing_ = false;
    // The kit may close an advertisement after the controller is gone (tests rebuild the services).
    std::shared_ptr<RewardedController*> alive_ = std::make_shared<RewardedController*>(this);
};
