#pragma once
#include "platform/core/Resources.h"

// The reward track of the level-end panels ("Configs/BridgeGameRewardsConfig").
class BridgeGameRewardsConfig : public platform::DataAsset {
public:
    std::vector<int> rewards;

    template <class V>
    void Fields(V& v) {
        v("rewards", rewards);
    }
};

// Which reward of the track is active, kept under "lstnrdwdnswddd".
class BridgeGameRewardsController {
public:
    static constexpr const char* SAVE_KEY = "lstnrdwdnswddd";
    static constexpr const char* CONFIG_PATH = "Configs/BridgeGameRewardsConfig";

    BridgeGameRewardsController();

    int activeRewardIndex = 0;
    BridgeGameRewardsConfig* config = nullptr;
};
