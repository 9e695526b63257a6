#pragma once
#include <optional>
#include <string>
#include <vector>

// Up to which active-quest index a level offers the arrow.
struct DestinationArrowQuestsInfo {
    std::string levelName;
    int toQuest = 99;

    template <class V>
    void Fields(V& v) {
        v("levelName", levelName);
        v("toQuest", toQuest);
    }
};

struct DestinationArrowRemoteData {
    int arrowType = 0;  // 1: quests aim the arrow the simple way
    std::optional<std::vector<DestinationArrowQuestsInfo>> questsInfo;

    template <class V>
    void Fields(V& v) {
        v("arrowType", arrowType);
        v("questsInfo", questsInfo);
    }
};

// The destination arrow's remote tuning ("arrowData"). Until a remote record arrives (an offline game, or none
// given) every quest of every level gets the arrow.
class DestinationArrowRemoteDataController {
public:
    void OnTovikInitialized();

    // Whether the quest at this index of the current level gets the arrow.
    bool AbleShowArrow(int activeQuestIndex) const;
    const DestinationArrowRemoteData& Data() const { return data; }

    bool FromRemote() const { return fromRemote; }

    DestinationArrowRemoteData data;

private:
    bool fromRemote = false;
};
