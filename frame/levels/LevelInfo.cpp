/*
 * Picks a level's scene by remote tag; the order of the entries is their priority, and without
 * remote data the level's own scene is used.
 */
#include "frame/levels/LevelInfo.h"

#include "frame/Game.h"
#include "frame/remote/ParsedRemoteData.h"

std::string LevelInfoWithRemoteControl::SceneName() const {
    const ParsedRemoteData* remote = Game::ParsedRemoteData();
    if (remote) {
        for (const auto& entry : remoteTagScenes)
            if (remote->RemoteTags().Contains(entry.RemoteTag)) return entry.SceneName;
    }
    return sceneName;
}
