#pragma once
#include "progression/UpgradeType.h"

#include <functional>

class IFarmView;

// What both upgrade panels do to sell a level: pay it with money, or watch the upgrade advertisement for it.
class UpgradeSales {
public:
    // Buys the next level when the money suffices; true when it was bought.
    static bool BuyWithMoney(UpgradeType type);
    // Shows the upgrade advertisement when one is ready (the result goes to onWatched); false when none is.
    static bool WatchForUpgrade(std::function<void(bool earned)> onWatched);
    // After a watched advertisement: the next level for free.
    static void GrantWatched(UpgradeType type, bool earned);
    // Whether the level has what the upgrade raises: the farm upgrades need a farm, factory speed a
    // factory (inactive ones count).
    static bool ActsHere(UpgradeType type);
    // The level's first farm, or none.
    static IFarmView* Farm();
};
