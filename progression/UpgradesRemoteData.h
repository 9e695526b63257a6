#pragma once
#include "progression/UpgradeLevelInfo.h"

#include <string>
#include <vector>

// One upgrade's table as the remote configuration gives it, named by its remote name.
struct RemoteUpgradeInfo {
    std::string name;
    std::vector<UpgradeLevelInfo> Levels;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("Levels", Levels);
    }
};

// The remote configuration's "upgradesRemoteData" record.
struct UpgradesRemoteData {
    bool useRemoteUpgrades = false;
    std::vector<RemoteUpgradeInfo> upgradesInfo;

    template <class V>
    void Fields(V& v) {
        v("useRemoteUpgrades", useRemoteUpgrades);
        v("upgradesInfo", upgradesInfo);
    }
};
