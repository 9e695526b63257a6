/*
 * Picks between a level's own rewards and remote ones, with both getters going through FindLevel
 * and falling back to the caller's value when it returns null.
 */
#include "frame/remote/GemsMathController.h"

#include "frame/kit/Tovik.h"
#include "frame/remote/RemoteJson.h"

void GemsMathController::OnTovikInitialized() {
    Apply(Tovik::gameConfig().gemsData);
}

void GemsMathController::Apply(const std::string& json) {
    ReplaceRemoteRecord(json, remoteData_, "GemsMathController.OnTovikInitialized");
}

const LevelMathRemoteData* GemsMathController::FindLevel(const std::string& levelName) const {
    // The switch outranks the list: while it is off, levels that were sent are ignored.
    if (!remoteData_.useMathOnFinish || !remoteData_.levels) return nullptr;
    for (const auto& level : *remoteData_.levels)
        if (level.name == levelName) return &level;
    return nullptr;
}

int GemsMathController::GetLevelReward(const std::string& levelName, int ownCompletionReward) const {
    const LevelMathRemoteData* level = FindLevel(levelName);
    // A found level wins even at 0, which is also what an entry without completionReward yields.
    return level ? level->completionReward : ownCompletionReward;
}

int GemsMathController::GetQuestsTotalReward(const std::string& levelName, int ownQuestsSummaryReward) const {
    const LevelMathRemoteData* level = FindLevel(levelName);
    return level ? level->questsReward : ownQuestsSummaryReward;
}
