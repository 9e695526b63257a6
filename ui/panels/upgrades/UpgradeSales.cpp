/*
 * Holds the sale rules that the upgrade panels share, keeping no state of its own. A sale takes
 * one of two routes: BuyWithMoney finishes at once, while WatchForUpgrade starts an advertisement
 * whose callback is expected to pass its result to GrantWatched. Redrawing and hints are left to
 * the caller, which learns the outcome from the returned bool.
 */
#include "ui/panels/upgrades/UpgradeSales.h"

#include "frame/Game.h"
#include "platform/core/Scene.h"
#include "progression/CharacterUpgradesController.h"
#include "progression/RewardedController.h"
#include "ui/widgets/IFactoryView.h"
#include "ui/widgets/IFarmView.h"

bool UpgradeSales::BuyWithMoney(UpgradeType type) {
    CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    if (!upgrades || !upgrades->AbleUpgradeCharacteristics(type, true)) return false;
    return upgrades->UpgradeCharacteristics(type, true);
}

// On false, onWatched is dropped without being called, so the caller has to react to the return
// value itself.
bool UpgradeSales::WatchForUpgrade(std::function<void(bool earned)> onWatched) {
    RewardedController* rewarded = Game::RewardedController();
    if (!rewarded || !rewarded->RewardReady(RewardedController::RewardType::UpgradeReward)) return false;
    rewarded->ShowRewarded(RewardedController::RewardType::UpgradeReward, std::move(onWatched));
    return true;
}

void UpgradeSales::GrantWatched(UpgradeType type, bool earned) {
    if (!earned) return;
    if (CharacterUpgradesController* upgrades = Game::CharacterUpgradesController())
        upgrades->UpgradeCharacteristics(type, false);
}

bool UpgradeSales::ActsHere(UpgradeType type) {
    switch (type) {
        case UpgradeType::FarmCapacity:
        case UpgradeType::FarmerBackpack:
        case UpgradeType::FarmerMiningRate:
            return Farm() != nullptr;
        case UpgradeType::FactorySpeed:
            return platform::Scene::FindObjectOfType<IFactoryView>(true) != nullptr;
        // Types not named above count as usable in every level; a new upgrade that depends on a
        // level object needs its own case.
        default:
            return true;
    }
}

IFarmView* UpgradeSales::Farm() {
    return platform::Scene::FindObjectOfType<IFarmView>(true);
}
