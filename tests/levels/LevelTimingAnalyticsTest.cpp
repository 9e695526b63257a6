#include "LevelRoad.h"
#include "frame/GlobalConstants.h"
#include "frame/PlayerData.h"
#include "frame/levels/LoadingController.h"
#include "frame/states/TovikSceneAnalHelper.h"
#include "platform/core/Json.h"
#include "worldmap/BuildPanel.h"
#include "worldmap/MapButton.h"
#include "worldmap/WorldMapController.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* TIME_KEY = GlobalConstants::ANAL_GAME_TIME;
constexpr const char* LEVEL_KEY = GlobalConstants::ANAL_GAME_TIME_LEVEL_NAME;

struct Stage {
    std::string name;
    int index = 0;
    int seconds = 0;
    std::string level;
    bool operator==(const Stage&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Stage& s) {
    return out << s.name << " " << s.index << " " << s.seconds << " " << s.level;
}

class LevelTimingAnalyticsTest : public LevelRoad {
protected:
    // The kit's analytics lines of one event, in order.
    std::vector<platform::Json> Events(const std::string& event) const {
        std::vector<platform::Json> events;
        std::ifstream in(folders.data.File("kit_analytics.jsonl"));
        for (std::string line; std::getline(in, line);) {
            auto j = platform::Json::parse(line);
            if (j["event"] == event) events.push_back(std::move(j));
        }
        return events;
    }
    // The level timing events, in order.
    std::vector<Stage> Stages() const {
        std::vector<Stage> stages;
        for (const auto& j : Events("custom_event")) {
            const std::string name = j["name"].get<std::string>();
            if (name != "stage_started" && name != "stage_completed") continue;
            stages.push_back({name, j["param1"].get<int>(), j["param2"].get<int>(), j["param"].get<std::string>()});
        }
        return stages;
    }
    static Stage StartOf(int index, const std::string& level) { return {"stage_started", index, 0, level}; }

    // The world map is on the screen, its loading done.
    static bool MapOpen() {
        return platform::Engine::Current().Scenes().ActiveSceneName() == "WorldMap" &&
               platform::Scene::FindObjectOfType<WorldMapController>() && !Game::LoadingController()->IsShowed();
    }
    void TapBuildButton() {
        auto* panel = platform::Scene::FindObjectOfType<BuildPanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(StepUntil([&] { return panel->IsFullShowed(); }, 500));
        Tap(panel, "BuildButton");
    }
};

// The first level is timed from its start. After a restart of the game the same level goes on from the stored
// time (saved every 2 s), a scene reload within the run starts nothing, and the completion reports the rounded
// total once and drops the stored time; the next level is timed from nothing.
TEST_F(LevelTimingAnalyticsTest, ALevelIsTimedAcrossARestartAndCompletedOnce) {
    ASSERT_TRUE(StartGameAt(0));
    EXPECT_EQ(Stages(), (std::vector<Stage>{StartOf(1, "0_Level1")}));
    EXPECT_EQ(platform::Prefs::GetString(LEVEL_KEY), "0_Level1");
    Steps(static_cast<int>(95.5 / DT), DT);
    const float played = TovikSceneAnalHelper::CurrentGameTime();
    EXPECT_GT(played, 95.5f);
    const float saved = platform::Prefs::GetFloat(TIME_KEY);
    EXPECT_LE(saved, played);
    EXPECT_GE(saved, played - TovikSceneAnalHelper::TIME_SAVE_DELAY - 0.01f) << "saved every 2 s";

    ASSERT_TRUE(RestartProcess(folders.data.File("prefs.json")));
    EXPECT_EQ(Stages(), (std::vector<Stage>{StartOf(1, "0_Level1"), StartOf(1, "0_Level1")}))
        << "a new run starts the level again";
    EXPECT_GE(TovikSceneAnalHelper::CurrentGameTime(), saved) << "resumed from the stored time";
    EXPECT_LT(TovikSceneAnalHelper::CurrentGameTime(), saved + 60) << "not from nothing, not twice";

    engine.Scenes().ReloadActiveScene();
    ASSERT_TRUE(StepUntil([] { return InGame(); }, 1000));
    EXPECT_EQ(Stages().size(), 2u) << "still timed: no second start in the run";

    ASSERT_TRUE(BuildSite(600));
    ASSERT_TRUE(StepUntil([] { return !TovikSceneAnalHelper::IsStarted(); }, 500));
    auto stages = Stages();
    ASSERT_EQ(stages.size(), 3u);
    const int total = TovikSceneAnalHelper::RoundedSeconds(TovikSceneAnalHelper::CurrentGameTime());
    EXPECT_EQ(stages[2], (Stage{"stage_completed", 1, total, "0_Level1"}));
    EXPECT_GT(total, 96);
    EXPECT_FALSE(platform::Prefs::HasKey(TIME_KEY));
    EXPECT_FALSE(platform::Prefs::HasKey(LEVEL_KEY));

    EndsAndLeadsTo(0, "Level2");
    stages = Stages();
    ASSERT_EQ(stages.size(), 4u);
    EXPECT_EQ(stages[3], StartOf(2, "1_Level2"));
    EXPECT_LT(TovikSceneAnalHelper::CurrentGameTime(), 60) << "the next level from nothing";
}

// A stored time goes on only for the level it was stored for; another level starts from nothing and takes the
// stored name over.
TEST_F(LevelTimingAnalyticsTest, AStoredTimeResumesOnlyTheLevelItWasStoredFor) {
    struct Case {
        const char* storedLevel;  // none when empty
        float from;
    };
    bool started = false;
    for (const Case c : {Case{"3_Level3", 95.5f}, Case{"0_Level1", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.storedLevel);
        platform::Prefs::DeleteKey(LEVEL_KEY);
        if (*c.storedLevel) platform::Prefs::SetString(LEVEL_KEY, c.storedLevel);
        platform::Prefs::SetFloat(TIME_KEY, 95.5f);
        platform::Prefs::Save();
        ASSERT_TRUE(started ? RestartProcess(folders.data.File("prefs.json")) : StartGameAt(3));
        started = true;
        ASSERT_FALSE(Stages().empty());
        EXPECT_EQ(Stages().back(), StartOf(4, "3_Level3"));
        EXPECT_GE(TovikSceneAnalHelper::CurrentGameTime(), c.from);
        EXPECT_LT(TovikSceneAnalHelper::CurrentGameTime(), c.from + 40) << "the start takes less";
        EXPECT_EQ(platform::Prefs::GetString(LEVEL_KEY), "3_Level3");
    }
}

// The seconds of a completion are the time played rounded to the nearest whole second, halves to the even one.
TEST_F(LevelTimingAnalyticsTest, CompletionRoundsHalvesToEven) {
    ASSERT_TRUE(StartGameAt(0));
    struct Case {
        float played;
        int seconds;
    };
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{95.5f, 96}, Case{94.49f, 94}, Case{0.5f, 0}}) {
        SCOPED_TRACE(c.played);
        TovikSceneAnalHelper::SendLevelCompleted();
        platform::Prefs::SetString(LEVEL_KEY, TovikSceneAnalHelper::GetLevelName());
        platform::Prefs::SetFloat(TIME_KEY, c.played);
        TovikSceneAnalHelper::SendLevelStarted();  // resumes the stored time
        TovikSceneAnalHelper::SendLevelCompleted();
        ASSERT_FALSE(Stages().empty());
        EXPECT_EQ(Stages().back(), (Stage{"stage_completed", 1, c.seconds, "0_Level1"}));
    }
}

// A quest start is a level start tagged with at least three digits of the level index and the quest's name,
// counted once while the same tag is the last one sent; its completion carries the same tag and the count.
TEST_F(LevelTimingAnalyticsTest, QuestsAreLevelsTaggedWithTheLevelIndex) {
    ASSERT_TRUE(StartGameAt(0));
    struct Case {
        int levelIndex;
        const char* quest;
        const char* tag;
    };
    for (const Case c : {Case{4, "02_Collect", "004_02_Collect"}, Case{12, "01_Build", "012_01_Build"},
                         Case{1234, "01_Build", "1234_01_Build"}}) {
        SCOPED_TRACE(c.tag);
        Game::PlayerData()->SetCurrentLevelIndex(c.levelIndex);
        const size_t starts = Events("level_started").size();
        const int count = platform::Prefs::GetInt(GlobalConstants::ANAL_QUEST_INDEX, 0);
        TovikSceneAnalHelper::QuestStart(c.quest);
        TovikSceneAnalHelper::QuestStart(c.quest);
        const auto started = Events("level_started");
        ASSERT_EQ(started.size(), starts + 1) << "the same quest twice starts once";
        EXPECT_EQ(started.back()["tag"], c.tag);
        EXPECT_EQ(started.back()["level"], count + 1);
        EXPECT_EQ(platform::Prefs::GetInt(GlobalConstants::ANAL_QUEST_INDEX), count + 1);
        EXPECT_EQ(platform::Prefs::GetString(GlobalConstants::ANAL_QUEST_NAME), c.tag);
        TovikSceneAnalHelper::QuestComplete(c.quest);
        const auto completed = Events("level_completed");
        ASSERT_FALSE(completed.empty());
        EXPECT_EQ(completed.back()["tag"], c.tag);
        EXPECT_EQ(completed.back()["level"], count + 1);
        EXPECT_EQ(completed.back()["score"], 0);
    }
}

// The world map as the player's level is timed from its opening to its build button, then the next level starts;
// opened from that level, the map starts nothing and its build button leads back without a completion.
TEST_F(LevelTimingAnalyticsTest, TheWorldMapIsTimedWhenItIsThePlayersLevel) {
    ASSERT_TRUE(StartGameAt(5, &MapOpen)) << "the map is the player's level";
    EXPECT_EQ(Stages(), (std::vector<Stage>{StartOf(6, "5_WorldMap")}));
    Steps(100, DT);
    EXPECT_GT(TovikSceneAnalHelper::CurrentGameTime(), 3.9f) << "the map's own time counts";
    TapBuildButton();
    ASSERT_TRUE(StepUntil([&] { return engine.Scenes().ActiveSceneName() == "Highland1" && InGame(); }, 2000));
    auto stages = Stages();
    ASSERT_EQ(stages.size(), 3u);
    EXPECT_EQ(stages[1].name, "stage_completed");
    EXPECT_EQ(stages[1].index, 6);
    EXPECT_EQ(stages[1].level, "5_WorldMap");
    EXPECT_GE(stages[1].seconds, 4);
    EXPECT_EQ(stages[2], StartOf(7, "6_Highland1"));

    Tap(platform::Scene::FindObjectOfType<MapButton>(true), "MapButton");
    ASSERT_TRUE(StepUntil(MapOpen, 2000));
    TapBuildButton();
    ASSERT_TRUE(StepUntil([&] { return engine.Scenes().ActiveSceneName() == "Highland1" && InGame(); }, 2000));
    EXPECT_EQ(Stages().size(), 3u) << "the level is still timed";
    EXPECT_TRUE(TovikSceneAnalHelper::IsStarted());
}

// A race is timed from its wait for the first touch to its end.
TEST_F(LevelTimingAnalyticsTest, ARaceIsTimedFromItsStartToItsEnd) {
    ASSERT_TRUE(StartGameAt(2, &Started));
    Steps(1, DT);  // the race's objects start
    EXPECT_EQ(Stages(), (std::vector<Stage>{StartOf(3, "2_BridgeRace1")}));
    Steps(100, DT);
    platform::Scene::FindObjectOfType<InGameControllerBase>()->SetInGameState(GameState::Finished);
    const auto stages = Stages();
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[1],
              (Stage{"stage_completed", 3,
                     TovikSceneAnalHelper::RoundedSeconds(TovikSceneAnalHelper::CurrentGameTime()), "2_BridgeRace1"}));
    EXPECT_GE(stages[1].seconds, 4);
}

}  // namespace
