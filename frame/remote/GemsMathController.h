#pragma once
#include <optional>
#include <string>
#include <vector>

struct LevelMathRemoteData {
    std::string name;  // a level asset name
    int completionReward = 0;
    int questsReward = 0;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("completionReward", completionReward);
        v("questsReward", questsReward);
    }
};

struct GemsMathRemoteData {
    bool useMathOnFinish = false;
    std::optional<std::vector<LevelMathRemoteData>> levels;

    template <class V>
    void Fields(V& v) {
        v("useMathOnFinish", useMathOnFinish);
        v("levels", levels);
    }
};

// Level and quest rewards by level (remote field "gemsData").
class GemsMathController {
public:
    // Empty text keeps the record; an unreadable one is logged and keeps it.
    void OnTovikInitialized();
    void Apply(const std::string& json);

    // The remote reward of the level when the remote math is on and names the level, else the level's own.
    int GetLevelReward(const std::string& levelName, int ownCompletionReward) const;
    int GetQuestsTotalReward(const std::string& levelName, int ownQuestsSummaryReward) const;

    const GemsMathRemoteData& RemoteData() const { return remoteData_; }

private:
    const LevelMathRemoteData* FindLevel(const std::string& levelName) const;

    GemsMathRemoteData remoteData_;
};
