#include "LevelRoad.h"
#include "frame/kit/TovikSceneAnalHelper.h"
#include "platform/core/Json.h"

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

class LevelTimingAnalyticsTest : public LevelRoad {
protected:
    struct Stage {
        std::string name;
        int index = 0;
        int seconds = 0;
        std::string level;
    };
    // The level timing events of the kit's analytics file, in order.
    std::vector<Stage> Stages() const {
        std::vector<Stage> stages;
        std::ifstream in(folders.data.File("kit_analytics.jsonl"));
        for (std::string line; std::getline(in, line);) {
            const auto j = platform::Json::parse(line);
            if (j["event"] != "custom_event") continue;
            const std::string name = j["name"].get<std::string>();
            if (name != "stage_started" && name != "stage_completed") continue;
            stages.push_back({name, j["param1"].get<int>(), j["param2"].get<int>(), j["param"].get<std::string>()});
        }
        return stages;
    }
};

// The first level is timed from its start: a restart of the game resumes the stored time and starts again, a
// level scene reloaded within the run sends no second start, and the completion reports the rounded total; the
// stored time goes with it.
TEST_F(LevelTimingAnalyticsTest, ALevelIsTimedAcrossRestartsAndCompletedOnce) {
    ASSERT_TRUE(StartGameAt(0));
    auto stages = Stages();
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0].name, "stage_started");
    EXPECT_EQ(stages[0].index, 1);
    EXPECT_EQ(stages[0].level, "0_Level1");
    Steps(static_cast<int>(5.1 / DT), DT);
    EXPECT_NEAR(platform::Prefs::GetFloat("PP_Agt"), TovikSceneAnalHelper::CurrentGameTime(), 2.01f)
        << "saved every 2 s";
    const float played = TovikSceneAnalHelper::CurrentGameTime();

    ASSERT_TRUE(RestartProcess(folders.data.File("prefs.json")));
    ASSERT_EQ(Stages().size(), 2u) << "a new run starts the timer again";
    EXPECT_GE(TovikSceneAnalHelper::CurrentGameTime(), played - 2.01f) << "resumed from the stored time";

    engine.Scenes().ReloadActiveScene();
    ASSERT_TRUE(StepUntil([] { return InGame(); }, 1000));
    EXPECT_EQ(Stages().size(), 2u) << "still timed: no second start in the run";

    ASSERT_TRUE(BuildSite(600));
    ASSERT_TRUE(StepUntil([] { return !TovikSceneAnalHelper::IsStarted(); }, 500));
    stages = Stages();
    ASSERT_EQ(stages.size(), 3u);
    EXPECT_EQ(stages[2].name, "stage_completed");
    EXPECT_EQ(stages[2].index, 1);
    EXPECT_EQ(stages[2].seconds, static_cast<int>(std::nearbyint(TovikSceneAnalHelper::CurrentGameTime())));
    EXPECT_GT(stages[2].seconds, 5);
    EXPECT_FALSE(platform::Prefs::HasKey("PP_Agt"));
    EXPECT_FALSE(platform::Prefs::HasKey("PP_AgtLv"));
}

}  // namespace
