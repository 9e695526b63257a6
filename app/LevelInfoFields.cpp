// The authored fields of the level assets, here because they name configurations of higher folders.
#include "economy/constructions/ThingsPatternConfig.h"
#include "frame/levels/LevelInfo.h"
#include "platform/core/Registration.h"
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
