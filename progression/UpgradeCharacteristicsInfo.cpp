/*
 * Looks up the price and gain of the next upgrade level, logging an error and falling back to a
 * value from the end of the table when there is no next level.
 */
#include "progression/UpgradeCharacteristicsInfo.h"

#include "platform/core/Log.h"

int UpgradeCharacteristicsInfo::GetUpgradeCost(int level) const {
    // Level -1 reads entry 0.
    if (level + 1 >= 0 && level + 1 < MaxLevel()) return UpgradeLevels[level + 1].Cost;
    platform::Log::Error("Error while getting price!");
    return UpgradeLevels.empty() ? 0 : UpgradeLevels.back().Cost;
}

float UpgradeCharacteristicsInfo::GetUpgradePlusValue(int level) const {
    const int n = MaxLevel();
    if (level == -1 && n > 0) return static_cast<float>(UpgradeLevels[0].Value);
    if (level >= 0 && level + 1 < n)
        return static_cast<float>(UpgradeLevels[level + 1].Value - UpgradeLevels[level].Value);
    platform::Log::Error("Error while getting plus value!");
    if (n == 0) return 0;
    // For values 10, 15 and 25, level 2 has no successor and gives 25 - 15 = 10 again.
    const double below = level - 1 >= 0 && level - 1 < n ? UpgradeLevels[level - 1].Value : 0;
    return static_cast<float>(UpgradeLevels.back().Value - below);
}
