/*
 * Checks the character upgrades: level tables loaded from a JSON config, levels kept in
 * preferences, purchases, remote tables that replace local ones, and cloud records. The fixture
 * writes the config into a temporary resource folder and builds controllers whose money and
 * reporting hooks point back at the fixture, so a test can compare the exact order of side
 * effects. Levels count from 0 and are read from preferences when a controller is made, so a test
 * that needs a stored level sets it before calling Make. The last test follows the helper that
 * mirrors one upgrade's value for other code.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "frame/Game.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "progression/CharacterUpgradesController.h"
#include "progression/UpgradesHelper.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

// Speed: Values 0, 0.1, 0.25, 0.5 at Costs 0, 10, 20, 40; Backpack a single level; the others two levels.
const char* CONFIG = R"({"type": "CharacterUpgradesConfig", "fields": {"upgrades": [
  {"UpgradeType": "Speed", "UpgradeLevels": [
     {"Value": 0, "Cost": 0}, {"Value": 0.1, "Cost": 10}, {"Value": 0.25, "Cost": 20}, {"Value": 0.5, "Cost": 40}]},
  {"UpgradeType": "Backpack", "UpgradeLevels": [{"Value": 5, "Cost": 0}]},
  {"UpgradeType": "MineExtraChance", "UpgradeLevels": [{"Value": 0, "Cost": 0}, {"Value": 0.3, "Cost": 15}]},
  {"UpgradeType": "FactorySpeed", "UpgradeLevels": [{"Value": 1, "Cost": 0}, {"Value": 0.9, "Cost": 15}]},
  {"UpgradeType": "FarmCapacity", "UpgradeLevels": [{"Value": 0, "Cost": 0}, {"Value": 2, "Cost": 15}]},
  {"UpgradeType": "FarmerBackpack", "UpgradeLevels": [{"Value": 0, "Cost": 0}, {"Value": 1, "Cost": 15}]},
  {"UpgradeType": "FarmerMiningRate", "UpgradeLevels": [{"Value": 1, "Cost": 0}, {"Value": 0.8, "Cost": 15}]}
]}})";

// Controllers made here hold callbacks into this fixture, so none of them may be used after the
// test object is gone.
class UpgradesTest : public ::testing::Test {
protected:
    // The file must exist before Make is called. A test that needs another table overwrites it
    // first.
    void SetUp() override { folders.resources.Write("Configs/CharacterUpgradesConfig.json", CONFIG); }
    // Clears the controller that the helper test hands to Game, while the members its callbacks
    // refer to still exist.
    void TearDown() override { Game::Clear(); }

    // A controller paying from `money` and recording what it did, in order.
    std::unique_ptr<CharacterUpgradesController> Make() {
        auto c = std::make_unique<CharacterUpgradesController>();
        // Reads the member at call time, so a test can change the balance after the controller has
        // been made.
        c->moneyCount = [this] { return money; };
        // Takes the cost off without checking the balance, so refusing a purchase that is too dear
        // is up to the controller.
        c->substractMoney = [this](int cost, const std::string& place) {
            money -= cost;
            calls.push_back("pay " + std::to_string(cost) + " " + place);
        };
        c->upgradeEvent = [this](const std::string& type, int level) {
            calls.push_back("report " + type + " " + std::to_string(level));
        };
        // Notes the stored level at the moment of the event, which shows whether saving came
        // before the announcement. The text would end in -1 if nothing had been stored yet.
        c->OnUpgradeIncreased.SubscribeForever([this](UpgradeType t) {
            calls.push_back(std::string("raised ") + ToString(t) + " stored " +
                            std::to_string(Prefs::GetInt(std::string("pgrd") + ToString(t) + "_lvsl", -1)));
        });
        return c;
    }

    testing_support::ScopedGameFolders folders;
    platform::Engine engine;
    // Starts empty, so paid upgrades with a cost are refused until a test hands out money.
    int money = 0;
    std::vector<std::string> calls;
};

TEST_F(UpgradesTest, NewPlayerStartsAtLevelZeroAndSingleLevelTablesAreMaxed) {
    auto c = Make();
    // One element for each table in the config and in the config's order, which is why Speed is at
    // index 0.
    ASSERT_EQ(c->Upgrades().size(), 7u);
    EXPECT_EQ(c->Upgrades()[0].UpgradeType, UpgradeType::Speed);
    for (const auto& e : c->Upgrades())
        EXPECT_EQ(e.Level, 0) << ToString(e.UpgradeType);
    // The value at level 0 comes from the table and is not assumed to be 0: FactorySpeed starts at
    // 1.
    EXPECT_FLOAT_EQ(c->GetUpgradeCharacteristicsValue(UpgradeType::FactorySpeed), 1);
    // With a single level, level 0 is also the last one. Neither plenty of money nor skipping the
    // price check can raise it, and the refusal leaves no payment or event behind.
    EXPECT_TRUE(c->GetUpgrade(UpgradeType::Backpack)->MaxLevelReached);
    money = 1000;
    EXPECT_FALSE(c->AbleUpgradeCharacteristics(UpgradeType::Backpack, false));
    EXPECT_FALSE(c->UpgradeCharacteristics(UpgradeType::Backpack, true));
    EXPECT_EQ(money, 1000);
    EXPECT_TRUE(calls.empty());
}

TEST_F(UpgradesTest, PurchasePaysStoresRaisesAndReportsInOrder) {
    auto c = Make();
    // Holding exactly the price is enough. The price is the Cost of the level being bought, here
    // 10 for level 1, and not that of the current level.
    money = 10;  // exactly the next Cost
    EXPECT_TRUE(c->AbleUpgradeCharacteristics(UpgradeType::Speed, true));
    ASSERT_TRUE(c->UpgradeCharacteristics(UpgradeType::Speed, true));
    EXPECT_EQ(money, 0);
    // The order matters to listeners: the money is gone and level 1 is already stored when the
    // event arrives, and the report comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"pay 10 upgrade", "raised Speed stored 1", "report Speed 1"}));
    EXPECT_FLOAT_EQ(c->GetUpgrade(UpgradeType::Speed)->Value, 0.1f);
    EXPECT_EQ(Prefs::GetInt("pgrdSpeed_lvsl"), 1);

    calls.clear();
    EXPECT_FALSE(c->AbleUpgradeCharacteristics(UpgradeType::Speed, true));
    EXPECT_FALSE(c->UpgradeCharacteristics(UpgradeType::Speed, true));  // 20 needed, 0 held
    // The second argument decides whether the price counts. With false the level goes from 1 to 2
    // on an empty balance and no "pay" entry appears.
    EXPECT_TRUE(c->UpgradeCharacteristics(UpgradeType::Speed, false));  // the rewarded upgrade pays nothing
    EXPECT_EQ(calls, (std::vector<std::string>{"raised Speed stored 2", "report Speed 2"}));
    EXPECT_EQ(money, 0);
}

// Both calls look one level ahead: from level 1 the cost is 20, the Cost of level 2, and the gain
// is 0.25 - 0.1 = 0.15. Level -1 stands before the first level and gives 0 and 0. Past the end, at
// level 3, both log an error and fall back to the last step, 40 and 0.5 - 0.25 = 0.25.
TEST_F(UpgradesTest, PricesAndGainsFollowTheTable) {
    auto c = Make();
    const UpgradeCharacteristicsInfo* speed = c->GetUpgradeInfo(UpgradeType::Speed);
    ASSERT_NE(speed, nullptr);
    struct Case {
        int level;
        int cost;
        float gain;
        bool error;
    };
    for (Case k : {Case{-1, 0, 0.0f, false}, Case{0, 10, 0.1f, false}, Case{1, 20, 0.15f, false},
                   Case{2, 40, 0.25f, false}, Case{3, 40, 0.25f, true}}) {
        LogCapture log;
        EXPECT_EQ(speed->GetUpgradeCost(k.level), k.cost) << k.level;
        EXPECT_FLOAT_EQ(speed->GetUpgradePlusValue(k.level), k.gain) << k.level;
        EXPECT_EQ(log.Contains(LogLevel::Error, "Error while getting plus value!"), k.error) << k.level;
        EXPECT_EQ(log.Contains(LogLevel::Error, "Error while getting price!"), k.error || k.level == 3) << k.level;
    }
}

// Four levels allow 0 to 3. A stored 9 is cut to 3 with an error, while -4 becomes 0 without one.
TEST_F(UpgradesTest, StoredLevelsAreReadAndClamped) {
    struct Case {
        int stored;
        int level;
        float value;
        bool maxed;
        bool error;
    };
    for (Case k : {Case{2, 2, 0.25f, false, false}, Case{3, 3, 0.5f, true, false}, Case{9, 3, 0.5f, true, true},
                   Case{-4, 0, 0.0f, false, false}}) {
        // Stored before Make, as the controller takes its level from preferences while it is being
        // built.
        Prefs::SetInt("pgrdSpeed_lvsl", k.stored);
        LogCapture log;
        auto c = Make();
        const CharacterUpgradeElement* e = c->GetUpgrade(UpgradeType::Speed);
        EXPECT_EQ(e->Level, k.level) << k.stored;
        EXPECT_FLOAT_EQ(e->Value, k.value) << k.stored;
        EXPECT_EQ(e->MaxLevelReached, k.maxed) << k.stored;
        EXPECT_EQ(log.Contains(LogLevel::Error, "Wtf! Level are greater than characteristics Speed!"), k.error);
        // Clamping stays in memory, so a stored level above the table is still there if a longer
        // table arrives later.
        EXPECT_EQ(Prefs::GetInt("pgrdSpeed_lvsl"), k.stored);  // never rewritten by loading
    }
}

TEST_F(UpgradesTest, MissingTypesAndMissingConfigLogAndGiveNothing) {
    folders.resources.Write("Configs/CharacterUpgradesConfig.json",
                            R"({"type": "CharacterUpgradesConfig", "fields": {"upgrades": [
                              {"UpgradeType": "Speed", "UpgradeLevels": [{"Value": 0}, {"Value": 1, "Cost": 5}]}]}})");
    LogCapture log;
    auto c = Make();
    money = 100;
    // A type without a table gives nullptr for its element and info and 0 for its value. Callers
    // that follow the pointers must expect that.
    EXPECT_EQ(c->GetUpgrade(UpgradeType::FarmCapacity), nullptr);
    EXPECT_EQ(c->GetUpgradeInfo(UpgradeType::FarmCapacity), nullptr);
    EXPECT_EQ(c->GetUpgradeCharacteristicsValue(UpgradeType::FarmCapacity), 0);
    EXPECT_FALSE(c->UpgradeCharacteristics(UpgradeType::FarmCapacity, true));
    EXPECT_TRUE(log.Contains("Can't find upgrade with type FarmCapacity"));
    EXPECT_TRUE(log.Contains("Didn't find characteristics of upgrade FarmCapacity"));
    EXPECT_TRUE(log.Contains("Can't find upgrade for FarmCapacity"));
    EXPECT_EQ(money, 100);

    // The first controller has already loaded this config, so the cache is emptied to make the
    // next one read the broken file.
    Resources::ClearCache();
    folders.resources.Write("Configs/CharacterUpgradesConfig.json", "{broken");
    log.Clear();
    auto none = Make();
    // A config that cannot be read leaves a usable controller with no upgrades, and questions such
    // as AbleUpgradeAny answer false.
    EXPECT_TRUE(none->Upgrades().empty());
    EXPECT_FALSE(none->AbleUpgradeAny());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find config for Configs/CharacterUpgradesConfig"));
}

TEST_F(UpgradesTest, RemoteTablesReplaceByExactNameAndLeaveTheAssetAlone) {
    // Level 1 is valid in the local table of two levels and becomes too high once the remote table
    // has a single one.
    Prefs::SetInt("pgrdMineExtraChance_lvsl", 1);
    auto c = Make();
    LogCapture log;
    // Names must match exactly: "Mine Chance" reaches MineExtraChance, while "mine chance" and the
    // empty name are passed over.
    c->ApplyRemoteData(R"({"useRemoteUpgrades": true, "upgradesInfo": [
        {"name": "mine chance", "Levels": [{"Value": 7}, {"Value": 8}]},
        {"name": "Speed", "Levels": [{"Value": 1}, {"Value": 2}]},
        {"name": "Speed", "Levels": [{"Value": 0.5}, {"Value": 0.6, "Cost": 3}, {"Value": 0.7, "Cost": 4}]},
        {"name": "Farm Capacity", "Levels": []},
        {"name": "", "Levels": [{"Value": 9}]},
        {"name": "Mine Chance", "Levels": [{"Value": 0.2}]}]})");
    EXPECT_FLOAT_EQ(c->GetUpgradeCharacteristicsValue(UpgradeType::Speed), 0.5f);  // the later entry wins
    // MaxLevel gives the number of levels and not the highest index, so three entries give 3 while
    // the highest reachable level is 2.
    EXPECT_EQ(c->GetUpgradeInfo(UpgradeType::Speed)->MaxLevel(), 3);
    // The stored level 1 is past the new one-level table.
    const CharacterUpgradeElement* mine = c->GetUpgrade(UpgradeType::MineExtraChance);
    // Applying a table places the level again: level 1 is cut to 0, which is also the last level,
    // so the element is maxed and takes the remote value 0.2.
    EXPECT_EQ(mine->Level, 0);
    EXPECT_TRUE(mine->MaxLevelReached);
    EXPECT_FLOAT_EQ(mine->Value, 0.2f);
    EXPECT_TRUE(log.Contains("Wtf! Level are greater than characteristics MineExtraChance!"));
    // An empty remote table is ignored.
    EXPECT_EQ(c->GetUpgradeInfo(UpgradeType::FarmCapacity)->MaxLevel(), 2);
    // The loaded config still has its four Speed levels, so remote tables replace the controller's
    // own data and not the shared asset.
    EXPECT_EQ(c->Config()->Upgrades()[0].UpgradeLevels.size(), 4u);
}

// Empty text and a switched-off record are normal and stay silent. Broken JSON, a root that is not
// an object and a list of the wrong type are logged, and in all five cases the local Speed table
// with its four levels stays in force.
TEST_F(UpgradesTest, RemoteTextThatIsEmptyOffOrBrokenChangesNothing) {
    struct Case {
        const char* text;
        bool logged;
    };
    for (Case k :
         {Case{"", false},
          Case{R"({"useRemoteUpgrades": false, "upgradesInfo": [{"name": "Speed", "Levels": [{"Value": 3}]}]})", false},
          Case{"{not json", true}, Case{"[1, 2]", true},
          Case{R"({"useRemoteUpgrades": true, "upgradesInfo": 4})", true}}) {
        auto c = Make();
        // The hook has to be set before OnTovikInitialized, which is the call that fetches and
        // applies the text.
        c->remoteUpgradesText = [k] { return std::string(k.text); };
        LogCapture log;
        c->OnTovikInitialized();
        EXPECT_EQ(c->GetUpgradeInfo(UpgradeType::Speed)->MaxLevel(), 4) << k.text;
        EXPECT_FLOAT_EQ(c->GetUpgradeCharacteristicsValue(UpgradeType::Speed), 0) << k.text;
        EXPECT_EQ(log.Count(LogLevel::Error) > 0, k.logged) << k.text;
    }
}

// A remote table with a level its followers cannot use keeps the local table of that type, and only that one.
TEST_F(UpgradesTest, RemoteTableOutOfRangeKeepsTheLocalOne) {
    struct Case {
        const char* entry;
        UpgradeType type;
        int localLevels;
    };
    // A single bad level rejects the whole table, even when its first level is fine. The limits
    // depend on the type: 0 is accepted as a Speed value but refused for FactorySpeed. A negative
    // Cost is refused as well.
    for (Case k :
         {Case{R"({"name": "Speed", "Levels": [{"Value": 0}, {"Value": -0.5, "Cost": 5}]})", UpgradeType::Speed, 4},
          Case{R"({"name": "Speed", "Levels": [{"Value": 0}, {"Value": 40, "Cost": 5}]})", UpgradeType::Speed, 4},
          Case{R"({"name": "Speed", "Levels": [{"Value": 0}, {"Value": 0.1, "Cost": -5}]})", UpgradeType::Speed, 4},
          Case{R"({"name": "Factory Speed", "Levels": [{"Value": 1}, {"Value": 0, "Cost": 5}]})",
               UpgradeType::FactorySpeed, 2},
          Case{R"({"name": "Farmer Mining Rate", "Levels": [{"Value": -1}]})", UpgradeType::FarmerMiningRate, 2},
          Case{R"({"name": "Backpack", "Levels": [{"Value": 1e9}]})", UpgradeType::Backpack, 1}}) {
        auto c = Make();
        LogCapture log;
        // A valid entry follows the bad one, which shows that the loop goes on after a rejection.
        c->ApplyRemoteData(std::string(R"({"useRemoteUpgrades": true, "upgradesInfo": [)") + k.entry +
                           R"(, {"name": "Mine Chance", "Levels": [{"Value": 0.2}]}]})");
        EXPECT_EQ(c->GetUpgradeInfo(k.type)->MaxLevel(), k.localLevels) << k.entry;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is out of range")) << k.entry;
        EXPECT_EQ(c->GetUpgradeInfo(UpgradeType::MineExtraChance)->MaxLevel(), 1) << "the sound entry still applies";
    }
}

TEST_F(UpgradesTest, CloudRecordRoundTripsAndResetsMissingTypes) {
    Prefs::SetInt("pgrdFarmCapacity_lvsl", 1);
    auto c = Make();
    auto saved = c->SaveForCloud();
    // Elements are saved in config order, and FarmCapacity is the fifth table, hence index 4.
    EXPECT_EQ(saved.ToJson()["upgrades"][4], (Json{{"t", "FarmCapacity"}, {"l", 1}}));
    EXPECT_EQ(CharacterUpgradesController::CloudSaveToJson::FromJson(saved.ToJson()), saved);

    // The record mixes a good level, a null element that is skipped, a level above the table and a
    // negative one. FarmCapacity is left out on purpose.
    auto record = CharacterUpgradesController::CloudSaveToJson::FromJson(
        Json::parse(R"({"upgrades": [{"t": "Speed", "l": 2}, null, {"t": "MineExtraChance", "l": 7},
                                     {"t": "FactorySpeed", "l": -3}]})"));
    ASSERT_TRUE(record);
    EXPECT_NE(*record, saved);
    LogCapture log;
    c->LoadFromCloud(record);
    EXPECT_EQ(c->GetUpgrade(UpgradeType::Speed)->Level, 2);
    // Of the loaded levels, the one that fits its table is written to preferences. The clamped 7
    // and the reset FarmCapacity change memory alone, so a later start reads the old stored values
    // for them.
    EXPECT_EQ(Prefs::GetInt("pgrdSpeed_lvsl"), 2);
    EXPECT_EQ(c->GetUpgrade(UpgradeType::MineExtraChance)->Level, 1);  // clamped, not stored
    EXPECT_FALSE(Prefs::HasKey("pgrdMineExtraChance_lvsl"));
    EXPECT_TRUE(log.Contains("Wtf! Level are greater than characteristics MineExtraChance!"));
    EXPECT_EQ(c->GetUpgrade(UpgradeType::FactorySpeed)->Level, 0);  // negative reads as 0
    EXPECT_EQ(c->GetUpgrade(UpgradeType::FarmCapacity)->Level, 0);  // missing: reset in memory only
    EXPECT_EQ(Prefs::GetInt("pgrdFarmCapacity_lvsl"), 1);
    EXPECT_TRUE(calls.empty());  // no event

    // No record and a record with an empty list both leave the levels alone. The empty list is not
    // taken as every type missing, which would reset Speed to 0.
    c->LoadFromCloud(std::nullopt);
    c->LoadFromCloud(CharacterUpgradesController::CloudSaveToJson{});
    EXPECT_EQ(c->GetUpgrade(UpgradeType::Speed)->Level, 2);
    EXPECT_FALSE(CharacterUpgradesController::CloudSaveToJson::FromJson(Json::parse(R"({"upgrades": 3})")));
}

// The maxed flag is worked out again after the reset: Speed drops from its last level and loses
// it, while Backpack with its single level keeps it. The stored 3 stays, so a new controller would
// read it again.
TEST_F(UpgradesTest, ClearDataResetsInMemoryOnly) {
    Prefs::SetInt("pgrdSpeed_lvsl", 3);
    auto c = Make();
    c->ClearData();
    EXPECT_EQ(c->GetUpgrade(UpgradeType::Speed)->Level, 0);
    EXPECT_FALSE(c->GetUpgrade(UpgradeType::Speed)->MaxLevelReached);
    EXPECT_TRUE(c->GetUpgrade(UpgradeType::Backpack)->MaxLevelReached);
    EXPECT_EQ(Prefs::GetInt("pgrdSpeed_lvsl"), 3);
}

TEST_F(UpgradesTest, HelperFollowsItsTypeUntilDestroyed) {
    // The helper finds its controller through Game, so this must come before Initialize. Game
    // takes over ownership, and the raw pointer below is good until Game::Clear.
    Game::SetCharacterUpgradesController(Make());
    CharacterUpgradesController* c = Game::CharacterUpgradesController();
    money = 1000;
    UpgradesHelper plain;
    // The callback is optional: with nullptr the helper just keeps UpgradedValue up to date.
    plain.Initialize(UpgradeType::Speed, nullptr);
    int runs = 0;
    UpgradesHelper other;
    other.Initialize(UpgradeType::FarmCapacity, [&] { ++runs; });
    // Initialize runs the callback once straight away, so the owner gets the starting value
    // without waiting for an upgrade.
    EXPECT_EQ(runs, 1);
    c->UpgradeCharacteristics(UpgradeType::Speed, true);
    EXPECT_FLOAT_EQ(plain.UpgradedValue, 0.1f);
    // Raising Speed does not run the FarmCapacity callback: a helper reacts to its own type.
    EXPECT_EQ(runs, 1);
    c->UpgradeCharacteristics(UpgradeType::FarmCapacity, true);
    EXPECT_EQ(runs, 2);
    EXPECT_FLOAT_EQ(other.UpgradedValue, 2);
    // After this call the helper no longer follows the controller. Speed rises to level 2 with a
    // value of 0.25, yet the helper keeps the 0.1 it saw last.
    plain.InvokeDestroy();
    c->UpgradeCharacteristics(UpgradeType::Speed, true);
    EXPECT_FLOAT_EQ(plain.UpgradedValue, 0.1f);
}

}  // namespace
