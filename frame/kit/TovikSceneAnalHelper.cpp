/*
 * Builds analytics calls from game state and sends them through Tovik. Quest reporting keeps its
 * last started tag and a running start number in the preferences, so both last between sessions;
 * QuestStart writes them and QuestComplete reads the number.
 */
#include "frame/kit/TovikSceneAnalHelper.h"

#include "frame/Game.h"
#include "frame/PlayerData.h"
#include "frame/kit/Tovik.h"
#include "platform/core/Prefs.h"

#include <fmt/format.h>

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
    // Without player data the level index is sent as 0.
    Tovik::trackEvent("UserUpgrade", level, player ? player->CurrentLevelIndex() : 0, upgradeType);
}

namespace {
// These names locate values already stored on devices; changing one restarts the count or the
// repeat check.
constexpr const char* QUEST_NAME_KEY = "PP_Aqnam";
constexpr const char* QUEST_INDEX_KEY = "PP_Aqindx";

std::string QuestTag(const std::string& questName) {
    const ::PlayerData* player = Game::PlayerData();
    // Pads the level index to three digits: index 7 and quest "build" give "007_build".
    return fmt::format("{0:03}_{1}", player ? player->CurrentLevelIndex() : 0, questName);
}
}  // namespace

void TovikSceneAnalHelper::QuestStart(const std::string& questName) {
    const std::string tag = QuestTag(questName);
    // Only the latest tag is remembered, so starting A, B and A again counts as three starts.
    if (platform::Prefs::GetString(QUEST_NAME_KEY) == tag) return;
    platform::Prefs::SetString(QUEST_NAME_KEY, tag);
    const int index = platform::Prefs::GetInt(QUEST_INDEX_KEY, 0) + 1;
    platform::Prefs::SetInt(QUEST_INDEX_KEY, index);
    platform::Prefs::Save();
    Tovik::trackLevelStarted(tag, index);
}

void TovikSceneAnalHelper::QuestComplete(const std::string& questName) {
    // The number is read without being raised, so it equals that of the latest start.
    Tovik::trackLevelCompleted(QuestTag(questName), platform::Prefs::GetInt(QUEST_INDEX_KEY, 0), 0);
}
