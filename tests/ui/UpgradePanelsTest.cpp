/*
 * Checks the texts and numbers the upgrade panels derive from raw values, then one balance rule in
 * the authored data. The first tests call static functions over small tables, so they need no
 * engine. The last one loads real assets through the game fixture and compares prices with the
 * first level's reward.
 */
#include <gtest/gtest.h>

#include "frame/GameFixture.h"
#include "frame/levels/LevelInfo.h"
#include "platform/core/Resources.h"
#include "progression/CharacterUpgradesConfig.h"
#include "ui/panels/BackPackPanel.h"
#include "ui/panels/upgrades/UpgradeComponent.h"
#include "ui/panels/upgrades/UpgradePanelComponent.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

TEST(UpgradePanelTexts, CoolDownTimerIsMinutesAndSecondsTruncated) {
    struct Case {
        float remaining;
        const char* text;
    };
    for (Case k :
         {Case{65.4f, "01:05"}, Case{9.9f, "00:09"}, Case{600, "10:00"}, Case{59.99f, "00:59"}, Case{0, "00:00"}})
        EXPECT_EQ(UpgradePanelComponent::TimerText(k.remaining), k.text) << k.remaining;
}

// A tenth of the bonus, held within limits: 150 gives 15, 30 gives 3 and is raised to 5, 400 gives
// 40 and is cut to 20.
TEST(UpgradePanelTexts, GemsRewardFliesATenthOfItsCoinsBetweenFiveAndTwenty) {
    for (auto [bonus, coins] : {std::pair{150, 15}, {30, 5}, {400, 20}, {0, 5}, {209, 20}})
        EXPECT_EQ(UpgradePanelComponent::GemsCoins(bonus), coins) << bonus;
}

TEST(UpgradePanelTexts, GainOfTheNextLevelPerType) {
    struct Case {
        UpgradeType type;
        float gain;
        const char* text;
    };
    // Backpack drops the fraction, negative gains lose their sign, and FactorySpeed counts double:
    // -0.08 reads +16%.
    for (Case k : {Case{UpgradeType::Speed, 0.1f, "+10%"}, Case{UpgradeType::MineExtraChance, 0.15f, "+15%"},
                   Case{UpgradeType::Backpack, 2.7f, "+2"}, Case{UpgradeType::FarmCapacity, 3, "+3"},
                   Case{UpgradeType::FactorySpeed, -0.08f, "+16%"}, Case{UpgradeType::FarmerMiningRate, -0.07f, "+7%"},
                   Case{UpgradeType::Speed, 0.125f, "+12.5%"}})
        EXPECT_EQ(UpgradeComponent::PlusText(k.type, k.gain), k.text) << ToString(k.type);
}

TEST(BackPackIndicator, RisesOverTallPiles) {
    // Up to 36 items there is no rise; after that each started group of nine adds 0.52.
    for (auto [count, rise] : {std::pair{27, 0.0f}, {36, 0.0f}, {37, 0.52f}, {45, 0.52f}, {46, 1.04f}})
        EXPECT_FLOAT_EQ(BackPackPanel::PileRise(count), rise) << count;
}

// The first level's reward buys a first upgrade of every kind the player sees in a level.
class UpgradePricesTest : public GameFixture {};

TEST_F(UpgradePricesTest, FirstUpgradeIsAffordableAfterTheFirstLevel) {
    UseGameResources();
    auto* level = platform::Resources::Load<LevelInfo>("Levels/Level1");
    auto* config = platform::Resources::Load<CharacterUpgradesConfig>("Configs/CharacterUpgradesConfig");
    ASSERT_TRUE(level && config);
    // With no upgrade tables this stays INT_MAX and the final comparison fails.
    int cheapest = INT_MAX;
    for (const UpgradeCharacteristicsInfo& table : config->Upgrades()) {
        // Guards the read of index 1 below.
        ASSERT_GE(table.UpgradeLevels.size(), 2u) << ToString(table.UpgradeType);
        cheapest = std::min(cheapest, table.UpgradeLevels[1].Cost);
    }
    EXPECT_LE(cheapest, level->CompletionReward);
}

}  // namespace
