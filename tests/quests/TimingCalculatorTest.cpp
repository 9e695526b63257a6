#include "NamedKinds.h"
#include "economy/factories/FactoryConfig.h"
#include "economy/things/ThingConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "quests/planning/TimingCalculatorController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace {

// Kinds by name and recipes "out x n <- in x n, ..." with a delay.
class TimingCalculatorTest : public ::testing::Test {
protected:
    const FactoryConfig* Recipe(float delay, std::vector<std::pair<std::string, int>> out,
                                std::vector<std::pair<std::string, int>> in) {
        auto& factory = *factories.emplace_back(std::make_unique<FactoryConfig>());
        factory.ProductionDelay = delay;
        for (auto& [name, count] : out)
            factory.OutInfos.push_back({name, Kind(name), count});
        for (auto& [name, count] : in)
            factory.InInfos.push_back({name, Kind(name), count});
        graph.factories.push_back(&factory);
        return &factory;
    }
    void Mined(const std::string& name) { graph.mined.insert(Kind(name)); }

    platform::Engine engine;  // an empty scene for the calculator's own look-ups
    NamedKinds Kind;
    std::vector<std::unique_ptr<FactoryConfig>> factories;
    ProductionGraph graph;
};

// Mined kinds cost the base time; each factory step adds its delay per output on top of its inputs, the item
// multiplier carrying from one input to the next.
TEST_F(TimingCalculatorTest, EstimatesRawAndProducedKinds) {
    Mined("A");
    Mined("B");
    Recipe(10, {{"P", 2}}, {{"A", 3}, {"B", 1}});
    Recipe(4, {{"Q", 1}}, {{"P", 2}});
    graph.droppedByAnimals.insert(Kind("Wool"));
    Recipe(6, {{"Cloth", 1}}, {{"Wool", 2}});

    struct Case {
        std::string kind;
        int layer, items;
        float time;
    } cases[] = {
        {"A", 0, 1, 2},
        {"Wool", 0, 1, 2},
        // 3 A and 1 B at 2 s, items 3: 6 + 6; two runs of 5 s per P for the two multipliers: 5 + 15.
        {"P", 1, 3, 32},
        // Q: P needed twice: items 2 then 6 and 6; 4 s per Q; P's runs 5 * 2 + 5 * 6.
        {"Q", 2, 6, 4 + 2 * 6 + 2 * 6 + 5 * 2 + 5 * 6},
        // An input only animals drop costs the base time too.
        {"Cloth", 1, 2, 2 * 2 + 6},
    };
    for (const Case& c : cases) {
        auto timing = TimingCalculatorController::Estimate(Kind(c.kind), graph, 2);
        ASSERT_TRUE(timing) << c.kind;
        EXPECT_EQ(timing->Layer, c.layer) << c.kind;
        EXPECT_EQ(timing->CurrentItems, c.items) << c.kind;
        EXPECT_FLOAT_EQ(timing->TimePerItem, c.time) << c.kind;
    }
}

// A kind a zone yields counts as mined even when a factory makes it; of two factories making a kind the first
// listed is used.
TEST_F(TimingCalculatorTest, MinedWinsAndTheFirstFactoryWins) {
    Mined("A");
    Recipe(100, {{"A", 1}}, {{"A", 1}});
    Recipe(1, {{"P", 1}}, {{"A", 1}});
    Recipe(50, {{"P", 1}}, {{"A", 1}});
    EXPECT_FLOAT_EQ(TimingCalculatorController::Estimate(Kind("A"), graph, 2)->TimePerItem, 2);
    EXPECT_FLOAT_EQ(TimingCalculatorController::Estimate(Kind("P"), graph, 2)->TimePerItem, 3);
}

// A kind nothing yields, a production that needs itself (directly or two steps round) and a recipe that makes
// nothing per run each give a logged error and no estimate, never a hang or an infinite time.
TEST_F(TimingCalculatorTest, NoEstimateWithoutASourceOrWithACycle) {
    Mined("A");
    Recipe(5, {{"Self", 1}}, {{"A", 1}, {"Self", 1}});
    Recipe(5, {{"X", 1}}, {{"Y", 1}});
    Recipe(5, {{"Y", 1}}, {{"A", 2}, {"X", 1}});
    Recipe(5, {{"Lost", 1}}, {{"A", 1}, {"Nowhere", 1}});
    Recipe(5, {{"None", 0}}, {{"A", 1}});
    struct Case {
        std::string kind, message;
    } cases[] = {
        {"Nowhere", "nothing in the level yields it"},
        {"Lost", "Nowhere: nothing in the level yields it"},
        {"Self", "Self: its production needs itself"},
        {"X", "X: its production needs itself"},
        {"None", "makes 0 per cycle"},
    };
    for (const Case& c : cases) {
        platform::LogCapture log;
        EXPECT_FALSE(TimingCalculatorController::Estimate(Kind(c.kind), graph, 2)) << c.kind;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.message)) << c.kind;
    }
}

// Estimates are kept for the level and its failures logged once; a new level estimates on its own graph.
TEST_F(TimingCalculatorTest, EstimatesHoldForOneLevel) {
    TimingCalculatorController calculator;
    float baseTime = 2;
    calculator.SetBaseTimeSource([&] { return baseTime; });
    Mined("A");
    Recipe(10, {{"P", 1}}, {{"A", 1}});

    EXPECT_FLOAT_EQ(calculator.GetThingTiming(Kind("P"), graph)->TimePerItem, 12);
    baseTime = 3;
    EXPECT_FLOAT_EQ(calculator.GetThingTiming(Kind("P"), ProductionGraph{})->TimePerItem, 12);
    {
        platform::LogCapture log;
        EXPECT_FALSE(calculator.GetThingTiming(Kind("B"), graph));
        EXPECT_FALSE(calculator.GetThingTiming(Kind("B"), graph));
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    }

    calculator.ResetForLevel();
    EXPECT_FLOAT_EQ(calculator.GetThingTiming(Kind("P"), graph)->TimePerItem, 13);
    EXPECT_FALSE(calculator.GetWholeQuestTiming(Kind("B"), 4));
    EXPECT_FLOAT_EQ(*calculator.GetWholeQuestTiming(Kind("P"), 4), 52);
}

// Quests that are not main-building deliveries, and no quest, cost nothing.
TEST_F(TimingCalculatorTest, OtherQuestsCostNothing) {
    TimingCalculatorController calculator;
    EXPECT_EQ(calculator.GetWholeQuestTiming(static_cast<const BaseQuest*>(nullptr)), 0.0f);
    EXPECT_EQ(calculator.GetItemTimeOnQuest(nullptr), 0.0f);
    EXPECT_EQ(calculator.GetQuestLayer(nullptr), 0);
}

}  // namespace
