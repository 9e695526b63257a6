#include "QuestRoad.h"
#include "platform/core/Json.h"
#include "quests/QuestsAnalController.h"

#include <fstream>

namespace {

using Events = std::vector<std::string>;

class QuestsAnalyticsTest : public QuestRoad {
protected:
    // The quest events of the kit's analytics file, as "started tag" and "completed tag".
    Events QuestEvents() const {
        Events events;
        std::ifstream in(folders.data.File("kit_analytics.jsonl"));
        for (std::string line; std::getline(in, line);) {
            platform::Json j = platform::Json::parse(line);
            if (j["event"] == "level_started") events.push_back("started " + j["tag"].get<std::string>());
            if (j["event"] == "level_completed") events.push_back("completed " + j["tag"].get<std::string>());
        }
        return events;
    }
    void FinishActive() {
        BaseQuest* active = Quests()->ActiveQuest();
        ASSERT_TRUE(active);
        active->FinishImmideatelly();
        ASSERT_TRUE(StepUntil([&] { return Quests()->ActiveQuest() != active; }, 30));
    }
};

// The first level's three tracked quests, played with a restart after the first: each start and completion is
// reported once, in order, tagged with the level and the quest's index and name; the last completion comes with
// the level's end, after which the stored index is cleared for the next level.
TEST_F(QuestsAnalyticsTest, EachQuestReportedOnceAcrossARestart) {
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(QuestsReady());
    AddPanel();
    ASSERT_TRUE(StepUntil([] { return Quests()->ActiveQuest() != nullptr; }, 20));
    EXPECT_EQ(QuestEvents(), (Events{"started 000_00_CollectResource-Stone"}));
    FinishActive();
    Steps(100, DT);  // the progress is saved
    const Events beforeRestart = {"started 000_00_CollectResource-Stone", "completed 000_00_CollectResource-Stone",
                                  "started 000_01_PutResourcesOnMain-Stone"};
    EXPECT_EQ(QuestEvents(), beforeRestart);

    ASSERT_TRUE(RestartProcess(folders.data.File("prefs.json")));
    ASSERT_TRUE(QuestsReady());
    AddPanel();
    ASSERT_TRUE(StepUntil([] { return Quests()->ActiveQuest() != nullptr; }, 20));
    EXPECT_EQ(QuestEvents(), beforeRestart) << "the restart reports nothing again";
    FinishActive();
    FinishActive();
    ASSERT_TRUE(Quests()->AllQuestsDone());
    Level()->SetInGameState(GameState::Finished);
    EXPECT_EQ(QuestEvents(),
              (Events{"started 000_00_CollectResource-Stone", "completed 000_00_CollectResource-Stone",
                      "started 000_01_PutResourcesOnMain-Stone", "completed 000_01_PutResourcesOnMain-Stone",
                      "started 000_02_PutResourcesOnMain-Stone", "completed 000_02_PutResourcesOnMain-Stone"}));
    EXPECT_EQ(Quests()->AnalController()->TrackedQuestIndex(), -1);
}

}  // namespace
