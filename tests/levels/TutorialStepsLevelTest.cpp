#include "LevelRoad.h"
#include "ScriptedAdPresenter.h"
#include "platform/services/KitStandIn.h"
#include "progression/CharacterUpgradesController.h"
#include "progression/RewardedController.h"
#include "progression/boosts/AspectConfig.h"
#include "progression/boosts/CharacterAspectsController.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using RewardType = RewardedController::RewardType;

// The game as it starts, with the tutorial steps its kit received read back from the analytics file.
class TutorialStepsLevelTest : public LevelRoad {
protected:
    void SetUp() override {
        LevelRoad::SetUp();
        folders.data.Write("kit_settings.json", R"({"rewardedSeconds": 0.2})");
        VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
        presenter.action = platform::AdAction::Claim;
    }
    int Count(const std::string& step) const {
        const std::vector<std::string> steps = TutorialSteps();
        return static_cast<int>(std::count(steps.begin(), steps.end(), step));
    }
    // Where the step stands among those sent; -1 when it was not sent.
    int Position(const std::string& step) const {
        const std::vector<std::string> steps = TutorialSteps();
        auto at = std::find(steps.begin(), steps.end(), step);
        return at == steps.end() ? -1 : static_cast<int>(at - steps.begin());
    }
    // Plays until the step is sent; false when it is not before the site is built.
    bool PlayUntilSent(const std::string& step) {
        for (int i = 0; i < 30000; ++i) {
            if (Count(step) > 0) return true;
            if (!PlayStep()) return Count(step) > 0;
        }
        return false;
    }
    // Watches an advertisement of the kind to the end.
    void Watch(RewardType type) {
        RewardedController* rewarded = Game::RewardedController();
        ASSERT_TRUE(StepUntil([&] { return rewarded->RewardReady(type); }, 2000));
        rewarded->ShowRewarded(type, nullptr);
        ASSERT_TRUE(StepUntil([&] { return !rewarded->IsShowing(); }, 2000));
    }

    ScriptedAdPresenter presenter;
};

// A first-time player: the first level loads, he looks around without touching anything, then walks; he builds
// the stone hut and, in the second level, mines his first wood. Each step is sent once, in this order.
TEST_F(TutorialStepsLevelTest, AFirstPlaySendsLoadingMovementAndFirstWoodInOrder) {
    ASSERT_TRUE(StartGameAt(0));
    Steps(50, DT);
    EXPECT_EQ(TutorialSteps(), std::vector<std::string>{"010_loading_finished"}) << "standing still is no movement";

    platform::Vector3 ahead = PlayerPosition() + platform::Vector3(3, 0, 0);
    for (int i = 0; i < 10; ++i) {
        pilot.Steer(PlayerPosition(), ahead, 0.1f);
        engine.Step(DT);
    }
    pilot.Release();
    EXPECT_EQ(Count("020_movement_started"), 1);

    ASSERT_TRUE(BuildSite(900));
    EXPECT_EQ(Count("030_mining_wood_started"), 0) << "the first level has stone only";
    EndsAndLeadsTo(0, "Level2");
    ASSERT_TRUE(PlayUntilSent("030_mining_wood_started"));
    EXPECT_EQ(Count("010_loading_finished"), 1) << "only the load of level index 0";
    EXPECT_EQ(Count("020_movement_started"), 1);
    EXPECT_EQ(Count("030_mining_wood_started"), 1);
    EXPECT_LT(Position("010_loading_finished"), Position("020_movement_started"));
    EXPECT_LT(Position("020_movement_started"), Position("035_main_first_stone"));
    EXPECT_LT(Position("035_main_first_stone"), Position("030_mining_wood_started"));
}

// The second level, played by a returning player: the sawmill's site takes its first wood and is built, the
// sawmill takes its first wood, its planks reach the backpack and then the main construction. The game is quit
// half-way and started again; the level is built to the end, and every step was sent once.
TEST_F(TutorialStepsLevelTest, TheBuildingsOfTheSecondLevelSendTheirStepsOnceAcrossARestart) {
    ASSERT_TRUE(StartGameAt(1));
    ASSERT_TRUE(PlayUntilSent("090_main_first_planks"));
    pilot.Release();
    Steps(10, DT);
    ASSERT_TRUE(RestartProcess(folders.data.File("prefs.json")));
    ASSERT_TRUE(BuildSite(900));

    const std::vector<std::string> inOrder = {"050_sawmill_site_first_wood", "060_sawmill_built",
                                              "070_sawmill_first_wood", "080_collect_processed_wood",
                                              "090_main_first_planks"};
    for (size_t i = 0; i < inOrder.size(); ++i) {
        EXPECT_EQ(Count(inOrder[i]), 1) << inOrder[i];
        if (i > 0) {
            EXPECT_LT(Position(inOrder[i - 1]), Position(inOrder[i])) << inOrder[i];
        }
    }
    EXPECT_EQ(Count("035_main_first_stone"), 1);
    EXPECT_EQ(Count("030_mining_wood_started"), 1);
    EXPECT_EQ(Count("010_loading_finished") + Count("020_movement_started"), 0) << "not the first level";
}

// Each of three upgrades is a step of its own, sent at its first raise; other upgrades send none. Once the
// three are sent the tutorial stops listening. The ad item panel's first opening is a step too.
TEST_F(TutorialStepsLevelTest, UpgradesAndTheAdItemPanelSendTheirStepsOnce) {
    ASSERT_TRUE(StartGameAt(0));
    CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    const int listeners = upgrades->OnUpgradeIncreased.Count();
    struct Case {
        UpgradeType type;
        const char* step;  // what the raise sends; null: nothing
    };
    const Case cases[] = {{UpgradeType::FactorySpeed, nullptr},
                          {UpgradeType::Speed, "220_upgrade_player_level"},
                          {UpgradeType::Speed, nullptr},
                          {UpgradeType::MineExtraChance, "230_upgrade_tool_level"},
                          {UpgradeType::Backpack, "240_uprgade_backpack_level"},
                          {UpgradeType::Backpack, nullptr}};
    for (const Case& c : cases) {
        std::vector<std::string> expected = TutorialSteps();
        if (c.step) expected.push_back(c.step);
        ASSERT_TRUE(upgrades->UpgradeCharacteristics(c.type, false));
        EXPECT_EQ(TutorialSteps(), expected) << static_cast<int>(c.type);
    }
    EXPECT_EQ(upgrades->OnUpgradeIncreased.Count(), listeners - 1);

    AdsItemPanel* panel = GameUIController::Instance()->AdsPanel();
    auto* config = platform::Resources::Load<AspectConfig>("Configs/Aspects/BackpackAspectConfig");
    ASSERT_NE(config, nullptr);
    for (int i = 0; i < 2; ++i) {
        panel->SetAdsInfo(config, Player()->GetComponent<CharacterAspectsController>(), RewardType::BackPack);
        panel->Show();
        Steps(20, DT);
        panel->OnPressNoThanks();
        Steps(40, DT);
    }
    EXPECT_EQ(Count("040_ads_info_window_shown"), 1);
}

// Only the first advertisement watched in a scene counts: a pet's first blocks the factory upgrade's step for
// the rest of that scene; the next scene listens again.
TEST_F(TutorialStepsLevelTest, TheFirstWatchedAdvertisementOfASceneDecidesTheFactoryUpgradeStep) {
    ASSERT_TRUE(StartGameAt(1));
    Watch(RewardType::Pet);
    Watch(RewardType::UpgradeFactory);
    EXPECT_EQ(Count("210_stairs_factory_upgrade"), 0);

    engine.Scenes().LoadScene("Level2");
    ASSERT_TRUE(StepUntil([] { return InGame(); }, 1000));
    Watch(RewardType::UpgradeSeveralFactories);
    Watch(RewardType::UpgradeFactory);
    EXPECT_EQ(Count("210_stairs_factory_upgrade"), 1);
}

}  // namespace
