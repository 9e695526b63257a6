#pragma once
#include "frame/levels/GameType.h"
#include "platform/core/Resources.h"

#include <string>
#include <vector>

class ThingsPatternConfig;
class MusicConfig;

// One level's authored data; its asset name is the level's identity in remote texts, quest and analytics keys.
class LevelInfo : public platform::DataAsset {
public:
    std::string sceneName;
    ::GameType GameType = ::GameType::BuildingGame;
    int CompletionReward = 100;
    int QuestsSummaryReward = 100;
    ThingsPatternConfig* mainPattern = nullptr;
    MusicConfig* Music = nullptr;

    virtual std::string SceneName() const { return sceneName; }
    virtual ThingsPatternConfig* MainPattern() const { return mainPattern; }

    // Defined with the registration in app/LevelInfoFields.cpp, where the configuration types are complete.
    template <class V>
    void Fields(V& v);
};

struct RemoteTagScene {
    std::string RemoteTag;
    std::string SceneName;

    template <class V>
    void Fields(V& v) {
        v("RemoteTag", RemoteTag);
        v("SceneName", SceneName);
    }
};

// A level whose scene a remote tag can choose.
class LevelInfoWithRemoteControl : public LevelInfo {
public:
    std::vector<RemoteTagScene> remoteTagScenes;

    // The scene of the first entry whose tag is among the remote tags, else the level's own scene.
    std::string SceneName() const override;

    template <class V>
    void Fields(V& v);
};
