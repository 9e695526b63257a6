/*
 * Builds a snapshot of an upgrade card's offer from the element's level, the level table and the
 * current balance; it must be built again when any of these changes.
 */
#include "progression/UpgradeOffer.h"

#include "frame/Game.h"
#include "frame/money/PlayerMoneyController.h"
#include "progression/CharacterUpgradeElement.h"
#include "progression/RewardedController.h"
#include "progression/UpgradeCharacteristicsInfo.h"

UpgradeOffer UpgradeOffer::Of(const CharacterUpgradeElement& element, const UpgradeCharacteristicsInfo& info) {
    UpgradeOffer offer;
    // Returns before the table lookups, which log an error past the last level.
    if (element.MaxLevelReached) {
        offer.MaxLevel = true;
        return offer;
    }
    offer.Cost = info.GetUpgradeCost(element.Level);
    offer.Gain = info.GetUpgradePlusValue(element.Level);
    const PlayerMoneyController* money = Game::PlayerMoneyController();
    // Without a money controller the balance counts as 0.
    offer.Affordable = (money ? money->MoneyCount() : 0) >= offer.Cost;
    const RewardedController* rewarded = Game::RewardedController();
    offer.ForAdvertisement = !offer.Affordable && rewarded && rewarded->Info().UseUpgradeAds;
    return offer;
}
