/*
 * Takes in the remote arrow record and decides by level name whether a quest gets the arrow. An
 * absent or empty list, no current level or no matching entry means no arrow.
 */
#include "quests/DestinationArrowRemoteDataController.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/remote/RemoteJson.h"

void DestinationArrowRemoteDataController::OnTovikInitialized() {
    ReplaceRemoteRecord(Tovik::gameConfig().arrowData, data, "DestinationArrowRemoteDataController.OnTovikInitialized");
}

bool DestinationArrowRemoteDataController::AbleShowArrow(int activeQuestIndex) const {
    if (!data.questsInfo || data.questsInfo->empty()) return false;
    ::LevelsController* levels = Game::LevelsController();
    LevelInfo* level = levels ? levels->Current() : nullptr;
    if (!level) return false;
    // The first entry for the level decides and its limit is inclusive: toQuest 3 allows index 3
    // and refuses 4.
    for (const auto& info : *data.questsInfo)
        if (info.levelName == level->Name()) return info.toQuest >= activeQuestIndex;
    return false;
}
