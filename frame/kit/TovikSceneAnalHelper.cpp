#include "frame/kit/TovikSceneAnalHelper.h"

#include "frame/Game.h"
#include "frame/PlayerData.h"
#include "frame/kit/Tovik.h"

void TovikSceneAnalHelper::SoftIncome(int amount, int total, const std::string& place) {
    if (place.empty())
        Tovik::trackSoftIncome(amount, total);
    else
        Tovik::trackSoftIncome(amount, total, place);
}

void TovikSceneAnalHelper::SoftOutcome(int amount, int total, const std::string& place) {
    if (place.empty())
        Tovik::trackSoftOutcome(amount, total);
    else
        Tovik::trackSoftOutcome(amount, total, place);
}

void TovikSceneAnalHelper::TrackRewardedOffer(const std::string& offerName) {
    Tovik::trackRewardedOffer(offerName, "");
}

void TovikSceneAnalHelper::UpgradeEvent(const std::string& upgradeType, int level) {
    const ::PlayerData* player = Game::PlayerData();
    Tovik::trackEvent("UserUpgrade", level, player ? player->CurrentLevelIndex() : 0, upgradeType);
}
