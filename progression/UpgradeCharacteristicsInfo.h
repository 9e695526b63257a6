#pragma once
#include "progression/UpgradeLevelInfo.h"
#include "progression/UpgradeType.h"

#include <string>
#include <vector>

// One upgrade's level table: index = level.
class UpgradeCharacteristicsInfo {
public:
    std::string name;
    std::string description;
    ::UpgradeType UpgradeType = ::UpgradeType::Speed;
    std::vector<UpgradeLevelInfo> UpgradeLevels;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("description", description);
        v("UpgradeType", UpgradeType);
        v("UpgradeLevels", UpgradeLevels);
    }

    int MaxLevel() const { return static_cast<int>(UpgradeLevels.size()); }
    // The price of the level after `level`; past the table the last level's Cost, with an error.
    int GetUpgradeCost(int level) const;
    // The gain of the level after `level` (-1: the first level's Value); past the table the last step's gain,
    // with an error.
    float GetUpgradePlusValue(int level) const;
};
