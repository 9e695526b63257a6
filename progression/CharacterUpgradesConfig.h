#pragma once
#include "platform/core/Resources.h"
#include "progression/UpgradeCharacteristicsInfo.h"

#include <vector>

// The authored upgrade tables, one per upgrade type; their order is the order of the elements, of the cloud
// record and of the panels' cards.
class CharacterUpgradesConfig : public platform::DataAsset {
public:
    std::vector<UpgradeCharacteristicsInfo> upgrades;

    template <class V>
    void Fields(V& v) {
        v("upgrades", upgrades);
    }

    const std::vector<UpgradeCharacteristicsInfo>& Upgrades() const { return upgrades; }
};
