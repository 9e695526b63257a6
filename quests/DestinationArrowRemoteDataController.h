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

// The destination arrow's remote tuning ("arrowData").
class DestinationArrowRemoteDataController {
public:
    void OnTovikInitialized();

    // Whether the quest at this index of the current level gets the arrow.
    bool AbleShowArrow(int activeQuestIndex) const;
    const DestinationArrowRemoteData& Data() const { return data; }

    DestinationArrowRemoteData data;
};
