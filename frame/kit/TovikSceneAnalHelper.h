#pragma once
#include <string>

// Scene analytics reported to the publisher's kit.
class TovikSceneAnalHelper {
public:
    // Soft-currency income and spending; the place is passed on only when it is not empty.
    static void SoftIncome(int amount, int total, const std::string& place);
    static void SoftOutcome(int amount, int total, const std::string& place);
    static void TrackRewardedOffer(const std::string& offerName);
    // "UserUpgrade" with the new level, the player's level index and the upgrade's name.
    static void UpgradeEvent(const std::string& upgradeType, int level);
    // A quest's start as a level start tagged with the level index and the quest's name; the same tag twice in a
    // row is sent once.
    static void QuestStart(const std::string& questName);
    static void QuestComplete(const std::string& questName);
};
