#include "QuestRoad.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/prefs/PlayerPrefsExtensions.h"
#include "platform/core/Prefs.h"
#include "quests/QuestsSaveLoadController.h"

#include <numeric>

namespace {

using platform::LogLevel;
using Chain = std::vector<std::string>;

struct GenerationCase {
    const char* name;
    const char* remote;  // the kit's remote configuration
    std::vector<Chain> chains;
    std::vector<int> groups;  // the group of each chain's root
    const char* error = "";   // the one error logged, if any
};

class QuestGenerationTest : public QuestRoad, public testing::WithParamInterface<GenerationCase> {};

// The third Meadow level has two factories (a sawmill and a kiln) and three zones. Its chains lead from a zone
// to a factory to the main construction, are the same at every start, and follow the stages that the kit gives.
TEST_P(QuestGenerationTest, Level3ChainsFollowItsStagesAndFactories) {
    const GenerationCase& c = GetParam();
    if (*c.remote) folders.data.Write("kit_remote_config.json", c.remote);
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(3));
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Level3");
    ASSERT_TRUE(QuestsReady());
    EXPECT_EQ(Chains(), c.chains);
    std::vector<int> groups;
    for (const auto& chain : Quests()->QuestChains())
        groups.push_back(chain->Quests.back()->QuestsGroup()->Index);
    EXPECT_EQ(groups, c.groups);
    EXPECT_EQ(Quests()->ActiveQuest(), nullptr) << "no quest is active before the HUD is ready";
    EXPECT_EQ(log.Count(LogLevel::Error), *c.error ? 1 : 0);
    if (*c.error) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Level3, QuestGenerationTest,
    testing::Values(GenerationCase{"OneGeneratedStage",
                                   "",
                                   {{"CollectResource-Stone 6", "PutResourcesOnMain-Stone 6"},
                                    {"CollectResource-Stone 4", "CreateFactory-Kiln 1", "CollectResource-Stone 12",
                                     "CollectResource-Brick 6", "PutResourcesOnMain-Brick 6"},
                                    {"CollectResource-Wood 4", "CreateFactory-Sawmill 1", "CollectResource-Wood 7",
                                     "CollectResource-Planks 7", "PutResourcesOnMain-Planks 7"},
                                    {"CollectResource-Wood 4", "PutResourcesOnMain-Wood 4"},
                                    {"PutResourcesOnMain-Wood 16"},
                                    {"PutResourcesOnMain-Planks 24"},
                                    {"PutResourcesOnMain-Brick 22"},
                                    {"PutResourcesOnMain-Stone 22"}},
                                   {1, 1, 1, 1, 1, 1, 1, 1}},
                    // The second stage asks for all the bricks: no end quest repeats it.
                    GenerationCase{"TwoRemoteStages",
                                   R"({"patternStagesData": {"Patterns": [{"Name": "Level3Main", "Stages": [
                           {"CompleteThings": [{"Thing": "Planks", "Factor": 0.5, "GenerateChildQuests": true}]},
                           {"CompleteThings": [{"Thing": "Brick", "Factor": 1, "GenerateChildQuests": false}]}]}]}})",
                                   {{"CollectResource-Wood 4", "CreateFactory-Sawmill 1", "CollectResource-Wood 12",
                                     "CollectResource-Planks 12", "PutResourcesOnMain-Planks 12"},
                                    {"PutResourcesOnMain-Brick 22"},
                                    {"PutResourcesOnMain-Wood 16"},
                                    {"PutResourcesOnMain-Stone 22"},
                                    {"PutResourcesOnMain-Planks 24"}},
                                   {1, 2, 2, 2, 2}},
                    // A stage thing that the layout lacks makes no chain.
                    GenerationCase{"StageThingOutsideTheLayout",
                                   R"({"patternStagesData": {"Patterns": [{"Name": "Level3Main", "Stages": [
                           {"CompleteThings": [{"Thing": "Stairs", "Factor": 1}, {"Thing": "Wood", "Factor": 1}]}]}]}})",
                                   {{"PutResourcesOnMain-Wood 16"},
                                    {"PutResourcesOnMain-Planks 24"},
                                    {"PutResourcesOnMain-Brick 22"},
                                    {"PutResourcesOnMain-Stone 22"}},
                                   {1, 1, 1, 1},
                                   "Wrong block: Stairs in stage! miss them in Main Pattern!"},
                    GenerationCase{"NoCollectQuests",
                                   R"({"skipAllCollectQuests": 1})",
                                   {{"PutResourcesOnMain-Stone 6"},
                                    {"CreateFactory-Kiln 1", "PutResourcesOnMain-Brick 6"},
                                    {"CreateFactory-Sawmill 1", "PutResourcesOnMain-Planks 7"},
                                    {"PutResourcesOnMain-Wood 4"},
                                    {"PutResourcesOnMain-Wood 16"},
                                    {"PutResourcesOnMain-Planks 24"},
                                    {"PutResourcesOnMain-Brick 22"},
                                    {"PutResourcesOnMain-Stone 22"}},
                                   {1, 1, 1, 1, 1, 1, 1, 1}},
                    // Only the collect quests in front of a delivery go: a factory's inputs are still collected.
                    GenerationCase{"NoCollectQuestsForTheMainBuilding",
                                   R"({"skipMainBuildingCollectQuests": 1})",
                                   {{"PutResourcesOnMain-Stone 6"},
                                    {"CollectResource-Stone 4", "CreateFactory-Kiln 1", "CollectResource-Stone 12",
                                     "PutResourcesOnMain-Brick 6"},
                                    {"CollectResource-Wood 4", "CreateFactory-Sawmill 1", "CollectResource-Wood 7",
                                     "PutResourcesOnMain-Planks 7"},
                                    {"PutResourcesOnMain-Wood 4"},
                                    {"PutResourcesOnMain-Wood 16"},
                                    {"PutResourcesOnMain-Planks 24"},
                                    {"PutResourcesOnMain-Brick 22"},
                                    {"PutResourcesOnMain-Stone 22"}},
                                   {1, 1, 1, 1, 1, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuestPlayCase {
    int index;
    const char* scene;
    // A level played whole only here also gets the checks of its level test: its factories, and the level its end
    // leads to.
    const char* next = "";
    std::vector<std::string> factories = {};
};

class QuestsPlayTest : public QuestRoad, public testing::WithParamInterface<QuestPlayCase> {};

// A player who follows the quests of a building level builds it: every quest of every chain completes and is paid
// in chain order, once, and the quest rewards add up to the level's quest reward.
TEST_P(QuestsPlayTest, PlayedByItsQuestsCompletesEveryQuestInOrder) {
    const QuestPlayCase& c = GetParam();
    const bool wholeLevel = *c.next != 0;
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(c.index));
    FactoryWatch watch;
    if (wholeLevel) {
        ASSERT_NO_FATAL_FAILURE(ExpectLevelAtStart(c.scene, c.factories, watch));
    }
    ASSERT_TRUE(QuestsReady());
    const std::vector<std::string> order = Flat();
    ScriptedQuestsPanel* panel = AddPanel();
    const int money = Game::PlayerMoneyController()->MoneyCount();
    ASSERT_TRUE(PlayQuests(1500)) << Situation();
    EXPECT_EQ(panel->paid, order);
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount() - money,
              Game::LevelsController()->Current()->QuestsSummaryReward);
    EXPECT_TRUE(Site()->IsCompleted());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    if (wholeLevel) ExpectFactoriesBuiltAndWorked(c.factories, watch);

    // A finished level keeps no quest progress: the next visit starts fresh.
    ASSERT_TRUE(StepUntil([] { return Level()->GameState() == GameState::Finished; }, 100));
    const std::string level = Game::LevelsController()->Current()->Name();
    Quests()->SaveLoadController()->SaveQuests();
    EXPECT_FALSE(platform::Prefs::HasKey("PP_qsa" + level));
    EXPECT_FALSE(platform::Prefs::HasKey("rewWa" + level));
    if (!wholeLevel) return;
    EndsAndLeadsTo(c.index, c.next);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The building levels' places in the level list (the race after Level 2 takes index 2). Level3 and Level4 are
// played whole only here.
INSTANTIATE_TEST_SUITE_P(Meadow, QuestsPlayTest,
                         testing::Values(QuestPlayCase{0, "Level1"}, QuestPlayCase{1, "Level2"},
                                         QuestPlayCase{3, "Level3", "Level4", {"Kiln", "Sawmill"}},
                                         QuestPlayCase{4, "Level4", "WorldMap", {"Carpentry", "Sawmill"}}),
                         [](const auto& info) { return std::string(info.param.scene); });
// The second biome's building levels, whose quests lead over the devices between islands (the race after
// Highland3 takes index 9).
INSTANTIATE_TEST_SUITE_P(Highland, QuestsPlayTest,
                         testing::Values(QuestPlayCase{6, "Highland1"}, QuestPlayCase{7, "Highland2"},
                                         QuestPlayCase{8, "Highland3"}, QuestPlayCase{10, "Highland4"}),
                         [](const auto& info) { return std::string(info.param.scene); });

class QuestProgressTest : public QuestRoad {};

// A player who leaves the first level half-way through its first chain (the stone collected, not yet brought)
// comes back to the same chains with the collect quest paid; the delivery picks up from there and nothing is
// paid twice.
TEST_F(QuestProgressTest, ProgressSurvivesARestartMidChain) {
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(QuestsReady());
    const std::vector<std::string> order = Flat();
    ASSERT_EQ(order, (std::vector<std::string>{"CollectResource-Stone 10", "PutResourcesOnMain-Stone 10",
                                               "PutResourcesOnMain-Stone 34"}));
    ScriptedQuestsPanel* panel = AddPanel();
    for (int i = 0; i < 20000 && panel->paid.empty(); ++i)
        ASSERT_TRUE(QuestStep());
    ASSERT_EQ(panel->paid, std::vector<std::string>{order[0]});
    pilot.Release();
    Steps(200, DT);  // the autosave comes round
    const int money = Game::PlayerMoneyController()->MoneyCount();
    const int reward = Quests()->GetQuestAt(0, 0)->CompletionReward();
    EXPECT_EQ(reward, 50) << "the level's quest reward shared by its three quests";
    ASSERT_EQ(Site()->FillRate(), 0);

    ASSERT_TRUE(RestartProcess(folders.data.File("prefs.json")));
    ASSERT_TRUE(QuestsReady());
    EXPECT_EQ(Flat(), order);
    EXPECT_TRUE(Quests()->GetQuestAt(0, 0)->IsRewardTaken());
    EXPECT_FALSE(Quests()->GetQuestAt(0, 1)->IsRewardTaken());
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), money);

    ScriptedQuestsPanel* again = AddPanel();
    ASSERT_TRUE(StepUntil([&] { return Quests()->ActiveQuest() != nullptr; }, 20));
    EXPECT_EQ(Quests()->ActiveQuest(), Quests()->GetQuestAt(0, 1)) << "a paid quest is passed over";
    for (int i = 0; i < 20000 && again->paid.empty(); ++i)
        ASSERT_TRUE(QuestStep());
    EXPECT_EQ(again->paid, std::vector<std::string>{order[1]});
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), money + reward);
}

struct RestoreCase {
    const char* name;
    std::vector<QuestsSaveLoadController::QuestSaveData> stored;  // the first level's three quests
    std::vector<int> values;
    std::vector<bool> paid;
    const char* firstActive;  // the quest made active first, or "" when all are done
};

class QuestRestoreTest : public QuestRoad, public testing::WithParamInterface<RestoreCase> {};

// A stored block of the right length restores each quest's value (never below what it has, never above its
// goal) and paid flag, without paying anything; the controller goes on at the first unpaid quest.
TEST_P(QuestRestoreTest, StoredProgressDecidesWhereTheChainGoesOn) {
    const RestoreCase& c = GetParam();
    platform::Prefs::SetString("PP_qsaLevel1",
                               PlayerPrefsExtensions::ToBase64(QuestsSaveLoadController::Encode(c.stored)));
    platform::Prefs::SetInt("rewWaLevel1", 40);
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(QuestsReady());
    std::vector<int> values;
    std::vector<bool> paid;
    for (const auto& chain : Quests()->QuestChains())
        for (const auto& quest : chain->Quests) {
            values.push_back(quest->QuestCurrentValue());
            paid.push_back(quest->IsRewardTaken());
            EXPECT_EQ(quest->CompletionReward(), 40) << "the stored share of the level's reward";
        }
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    int changes = 0;
    auto counted = Quests()->OnActiveQuestChanged.Subscribe([&] { ++changes; });
    const int money = Game::PlayerMoneyController()->MoneyCount();
    AddPanel();
    Steps(3, DT);
    EXPECT_EQ(changes, 1);
    BaseQuest* active = Quests()->ActiveQuest();
    EXPECT_EQ(active ? Describe(*active) : std::string(), c.firstActive);
    EXPECT_EQ(Quests()->AllQuestsDone(), active == nullptr);
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), money);
}

INSTANTIATE_TEST_SUITE_P(
    Level1, QuestRestoreTest,
    testing::Values(RestoreCase{"Fresh",
                                {{false, 0}, {false, 0}, {false, 0}},
                                {0, 0, 0},
                                {false, false, false},
                                "CollectResource-Stone 10"},
                    RestoreCase{"ValueAboveTheGoal",
                                {{false, 500}, {false, 4}, {false, 0}},
                                {10, 4, 0},
                                {false, false, false},
                                "CollectResource-Stone 10"},
                    RestoreCase{"FirstChainPaid",
                                {{true, 10}, {true, 10}, {false, 12}},
                                {10, 10, 12},
                                {true, true, false},
                                "PutResourcesOnMain-Stone 34"},
                    RestoreCase{
                        "EveryQuestPaid", {{true, 3}, {true, 0}, {true, 0}}, {10, 10, 34}, {true, true, true}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct StoredBlockCase {
    const char* name;
    std::string block;  // the stored text; empty writes a block for another list of quests
    const char* error;
};

class QuestStoredBlockTest : public QuestRoad, public testing::WithParamInterface<StoredBlockCase> {};

// A stored block that does not fit the quests generated now is dropped with a logged error; the quests start
// fresh and the next save writes a good block.
TEST_P(QuestStoredBlockTest, ABlockThatDoesNotFitIsDropped) {
    const StoredBlockCase& c = GetParam();
    std::string block = c.block;
    if (block.empty()) {
        // Three quests, as the first level has, but written for another list.
        block = PlayerPrefsExtensions::ToBase64(QuestsSaveLoadController::Encode({{true, 10}, {true, 10}, {false, 3}}));
        platform::Prefs::SetString("PP_qsaLevel1_order", "0123456789abcdef");
    }
    platform::Prefs::SetString("PP_qsaLevel1", block);
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_TRUE(QuestsReady());
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.name;
    for (const auto& chain : Quests()->QuestChains())
        for (const auto& quest : chain->Quests) {
            EXPECT_FALSE(quest->IsRewardTaken());
            EXPECT_EQ(quest->QuestCurrentValue(), 0);
        }
    AddPanel();
    Steps(10, DT);
    Quests()->SaveLoadController()->SaveQuests();
    std::vector<QuestsSaveLoadController::QuestSaveData> saved;
    auto bytes = PlayerPrefsExtensions::GetBytesArray("PP_qsaLevel1");
    ASSERT_TRUE(bytes.has_value());
    ASSERT_TRUE(QuestsSaveLoadController::Decode(*bytes, saved));
    EXPECT_EQ(saved.size(), Flat().size());
}

INSTANTIATE_TEST_SUITE_P(
    Level1, QuestStoredBlockTest,
    testing::Values(StoredBlockCase{"NotBase64", "%%%not base64%%%", "not a readable progress block"},
                    StoredBlockCase{"ShorterThanItsCount",
                                    PlayerPrefsExtensions::ToBase64(std::vector<uint8_t>{3, 0, 10, 0, 1}),
                                    "not a readable progress block"},
                    StoredBlockCase{"OtherQuestCount",
                                    PlayerPrefsExtensions::ToBase64(QuestsSaveLoadController::Encode({{true, 10}})),
                                    "holds 1 quests where the level has 3"},
                    StoredBlockCase{"SameCountOtherQuests", "", "written for another list of quests"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
