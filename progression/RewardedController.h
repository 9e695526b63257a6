#pragma once
#include "platform/core/Resources.h"

#include <cstdint>

struct RewardedRemoteInfo {
    bool UseGenerators = true;

    template <class V>
    void Fields(V& v) {
        v("UseGenerators", UseGenerators);
    }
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

// Which rewarded offers are available, tuned remotely.
class RewardedController {
public:
    enum class RewardType : int32_t { GenerateResources = 3, UpgradeFactory = 6, SeveralFarmers = 7 };
    static constexpr const char* CONFIG_PATH = "Configs/RewardedConfig";

    RewardedController();
    void OnTovikInitialized();
    bool RewardAvaileable(RewardType type) const;

    RewardedRemoteInfo data;
};
