/*
 * Loads the arrow's remote record and decides from it whether a quest gets the arrow. Once
 * fromRemote is set, an empty list, no current level or an unlisted level all mean no arrow.
 */
#include "quests/hud/DestinationArrowRemoteDataController.h"

#include "frame/Game.h"
#include "frame/kit/Tovik.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/remote/RemoteJson.h"

void DestinationArrowRemoteDataController::OnTovikInitialized() {
    const std::string& text = Tovik::gameConfig().arrowData;
    if (ReplaceRemoteRecord(text, data, "DestinationArrowRemoteDataController.OnTovikInitialized") && !text.empty())
        fromRemote = true;
}

bool DestinationArrowRemoteDataController::AbleShowArrow(int activeQuestIndex) const {
    if (!fromRemote) return true;
    if (!data.questsInfo || data.questsInfo->empty()) return false;
    ::LevelsController* levels = Game::LevelsController();
    LevelInfo* level = levels ? levels->Current() : nullptr;
    if (!level) return false;
    for (const auto& info : *data.questsInfo)
        if (info.levelName == level->Name()) return info.toQuest >= activeQuestIndex;
    return false;
}
