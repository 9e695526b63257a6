#pragma once
#include "platform/core/Resources.h"
#include "progression/boosts/AspectType.h"

#include <string>
#include <vector>

// One reward of the level-end track: money, an optional model for the preview stage and an optional boost.
struct BridgeGameRewardsInfo {
    std::string Name;
    int RewardCount = 0;
    platform::Template* VisualObject = nullptr;
    bool AddAspect = false;
    AspectType RewardedAspect = AspectType::EnchantedTools;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("RewardCount", RewardCount);
        v("VisualObject", VisualObject);
        v("AddAspect", AddAspect);
        v("RewardedAspect", RewardedAspect);
    }
};

// The reward track ("Configs/BridgeGameRewardsConfig"): rewards used once in order, then cycledRewards for ever.
class BridgeGameRewardsConfig : public platform::DataAsset {
public:
    std::vector<BridgeGameRewardsInfo> rewards;
    std::vector<BridgeGameRewardsInfo> cycledRewards;

    template <class V>
    void Fields(V& v) {
        v("rewards", rewards);
        v("cycledRewards", cycledRewards);
    }

    // rewards[id] inside the first list, else the cycled list from its start. An empty reward for an id past the
    // first list when the cycled list is empty (logged), and for a negative id.
    BridgeGameRewardsInfo GetRewardById(int id) const;
};

// The reward-track counter, kept under "lstnrdwdnswddd"; every level end advances it.
class BridgeGameRewardsController {
public:
    static constexpr const char* prefsKey = "lstnrdwdnswddd";
    static constexpr const char* CONFIG_PATH = "Configs/BridgeGameRewardsConfig";

    // Reads the counter when the key is stored and loads the track (an empty one when the asset is missing).
    BridgeGameRewardsController();

    BridgeGameRewardsInfo GetActiveReward() const;
    // Counter + 1, stored and saved at once.
    void IncreaseActiveRewardId();

    int ActiveRewardId = 0;
    const BridgeGameRewardsConfig* rewardsConfig = nullptr;

private:
    BridgeGameRewardsConfig empty_;
};
