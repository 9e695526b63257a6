#include "LevelRoad.h"
#include "frame/PlayerData.h"
#include "frame/PlayerMoneyController.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/loading/LoadingController.h"
#include "quests/BaseQuest.h"
#include "quests/QuestsChain.h"
#include "quests/QuestsController.h"
#include "ui/panels/MineGameFinishPanel.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::LogLevel;

struct LevelCase {
    int index;
    const char* scene;
    const char* next;
    std::vector<std::string> factories;
};

class FirstBiomeLevelTest : public LevelRoad, public testing::WithParamInterface<LevelCase> {
protected:
    // A building level plays; a race waits for its first touch.
    static bool Started() {
        auto* level = platform::Scene::FindObjectOfType<InGameControllerBase>();
        return InGame() || (level && !Level() && level->GameState() == GameState::PrepareGame);
    }
};

// Each level, started at its index as a returning player would: its zones are mined, the things carried to the
// site or through the level's factories, whose products the main construction needs, until it is full; the level
// ends and the next one loads.
TEST_P(FirstBiomeLevelTest, IsBuiltToTheEndAndLeadsToTheNextLevel) {
    const LevelCase level = GetParam();
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(level.index));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), level.scene);
    ASSERT_NE(Player(), nullptr);
    ASSERT_NE(Site(), nullptr);
    EXPECT_FALSE(Site()->TotalThingCount().Empty());
    EXPECT_EQ(Site()->FillRate(), 0);

    std::vector<std::string> factories;
    std::map<std::string, int> produced;
    std::vector<platform::Subscription> productions;
    for (FactoryController* f : Factories()) {
        const std::string name = f->gameObject()->Name();
        factories.push_back(name);
        EXPECT_TRUE(Site()->TotalThingCount().Contains(Out(f).Thing)) << name << "'s product is not used";
        productions.push_back(f->OnProduced.Subscribe([&produced, name] { ++produced[name]; }));
    }
    std::ranges::sort(factories);
    EXPECT_EQ(factories, level.factories);

    ASSERT_TRUE(BuildSite(900)) << "fill " << Site()->FillRate();
    for (const std::string& name : level.factories)
        EXPECT_GT(produced[name], 0) << name;
    ASSERT_TRUE(StepUntil([] { return Level()->GameState() == GameState::Finished; }, 200));

    // The level-end panel pays the completion reward, counts the level as done and offers the next one.
    auto* panel = platform::Scene::FindObjectOfType<MineGameFinishPanel>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(StepUntil([&] { return panel->gameObject()->activeInHierarchy(); }, 500));
    int questsPaid = 0;  // the quest HUD paid each quest on the way
    if (auto* quests = platform::Scene::FindObjectOfType<QuestsController>())
        for (const auto& chain : quests->QuestChains())
            for (const auto& quest : chain->Quests)
                if (quest->IsRewardTaken()) questsPaid += quest->CompletionReward();
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(),
              questsPaid + Game::LevelsController()->Current()->CompletionReward);
    EXPECT_EQ(platform::Prefs::GetInt("PP_CLDNX"), level.index + 1);
    ASSERT_TRUE(StepUntil([&] { return panel->proceedGroup->alpha() >= 1; }, 500));
    Tap(panel, "NextButton");
    int frame = 0;  // a tap that an advertisement took is made again, as a player would
    platform::Ref<MineGameFinishPanel> board(panel);
    ASSERT_TRUE(StepUntil(
        [&] {
            if (++frame % 100 == 0 && board && board->gameObject()->activeInHierarchy()) Tap(board.Get(), "NextButton");
            return engine.Scenes().ActiveSceneName() == level.next && Started();
        },
        2000));
    if (Site()) {
        EXPECT_EQ(Site()->FillRate(), 0) << "the next level starts with an empty site";
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Meadow, FirstBiomeLevelTest,
                         testing::Values(LevelCase{0, "Level1", "Level2", {}},
                                         LevelCase{1, "Level2", "BridgeRace1", {"Sawmill"}},
                                         LevelCase{3, "Level3", "Level4", {"Kiln", "Sawmill"}},
                                         LevelCase{4, "Level4", "Level1", {"Carpentry", "Sawmill"}}),
                         [](const auto& info) { return std::string(info.param.scene); });

class FirstBiomeRestartTest : public LevelRoad {};

// A player who quits half-way through the second level, with things at its sawmill, comes back to it with the
// same money, the site as far as it was built, the factory's stocks and the backpack's load, and save files on
// disk.
TEST_F(FirstBiomeRestartTest, RestartInTheMiddleOfALevelKeepsItsIndexMoneyAndSite) {
    platform::Prefs::SetInt(PlayerMoneyController::playerPrefsKey, 250);
    ASSERT_TRUE(StartGameAt(1));
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Level2");
    auto atSawmill = [] {
        return Stocked(Factories().at(0)->AllInThings()) + Stocked(Factories().at(0)->AllOutThings());
    };
    for (int i = 0; i < 20000 && (Site()->FillRate() < 0.4f || atSawmill() == 0); ++i)
        ASSERT_TRUE(PlayStep());
    pilot.Release();
    // Things in flight land, the factory ends its cycles, the autosave comes round.
    ASSERT_TRUE(StepUntil([] { return !Producing(Factories().at(0)); }, 2000));
    Steps(150, DT);
    const float built = Site()->FillRate();
    ASSERT_GE(built, 0.4f);
    ASSERT_LT(built, 1);
    const int sawmillIn = Stocked(Factories().at(0)->AllInThings());
    const int sawmillOut = Stocked(Factories().at(0)->AllOutThings());
    ASSERT_GT(sawmillIn + sawmillOut, 0);
    const int carried = Backpack()->Count();
    const int money = Game::PlayerMoneyController()->MoneyCount();  // with what the quests paid on the way

    bool saveFiles = false;
    for (const auto& entry : std::filesystem::directory_iterator(folders.data.path()))
        saveFiles |= entry.path().extension() == ".dat";
    EXPECT_TRUE(saveFiles);

    ASSERT_TRUE(RestartProcess(folders.data.File("prefs.json")));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level2");
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 1);
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), money);
    EXPECT_NEAR(Site()->FillRate(), built, 1e-4f);
    ASSERT_EQ(Factories().size(), 1u);
    EXPECT_EQ(Stocked(Factories()[0]->AllInThings()), sawmillIn);
    EXPECT_EQ(Stocked(Factories()[0]->AllOutThings()), sawmillOut);
    EXPECT_EQ(Backpack()->Count(), carried);
}

}  // namespace
