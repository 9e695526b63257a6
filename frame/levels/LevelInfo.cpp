#include "frame/levels/LevelInfo.h"

#include "frame/Game.h"
#include "frame/remote/ParsedRemoteData.h"
#include "platform/core/Registration.h"

#include "economy/constructions/ThingsPatternConfig.h"
#include "ui/sound/MusicConfig.h"

template <class V>
void LevelInfo::Fields(V& v) {
    v("sceneName", sceneName);
    v("GameType", GameType);
    v("CompletionReward", CompletionReward);
    v("QuestsSummaryReward", QuestsSummaryReward);
    v("mainPattern", mainPattern);
    v("Music", Music);
}

template <class V>
void LevelInfoWithRemoteControl::Fields(V& v) {
    LevelInfo::Fields(v);
    v("remoteTagScenes", remoteTagScenes);
}

BLOCKYARD_REGISTER(LevelInfo);
BLOCKYARD_REGISTER(LevelInfoWithRemoteControl);

std::string LevelInfoWithRemoteControl::SceneName() const {
    const ParsedRemoteData* remote = Game::ParsedRemoteData();
    if (remote) {
        for (const auto& entry : remoteTagScenes)
            if (remote->RemoteTags().Contains(entry.RemoteTag)) return entry.SceneName;
    }
    return sceneName;
}
