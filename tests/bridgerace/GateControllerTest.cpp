/*
 * Checks the course gates, which change the number of things a racer carries, and the spawner that
 * picks a gate by weight. The table cases run each operation twice, once through the static
 * arithmetic and once by passing a real racer through a gate, and both must agree. The remaining
 * tests cover the labels, the rule that a gate works once and only for a loaded racer, and the
 * weighted choice.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "bridgerace/course/GateController.h"
#include "bridgerace/course/GatesSpawner.h"

namespace {

using Op = GateController::Operation;

struct GateCase {
    const char* name;
    Op operation;
    int variable;
    int carried;
    int after;
    int room = 27;  // the backpack's size
};

class GateCases : public RaceFixture, public testing::WithParamInterface<GateCase> {};

// A racer carrying some things walks through a gate: it carries what the gate makes of them, and the gate goes.
TEST_P(GateCases, ChangesWhatTheRacerCarries) {
    const GateCase& c = GetParam();
    // CountAfter knows nothing of the backpack's size, so the limit is applied here: 5 + 30 gives
    // 35, of which 27 fit. The gate itself has to reach the same number below.
    EXPECT_EQ(std::min(GateController::CountAfter(c.operation, c.carried, c.variable), c.room), c.after);
    BackPackController* racer = MakeRacer("Red", red, {0, 0, 0});
    Give(racer, red, c.carried);
    auto* gate = platform::GameObject::Create("Gate")->AddComponent<GateController>();
    gate->currentOperation = c.operation;
    gate->variable = c.variable;
    gate->Pass(racer);
    EXPECT_EQ(racer->Count(), c.after);
    EXPECT_EQ(racer->CountOfThings(red), c.after) << "added things are of the racer's own kind";
    EXPECT_TRUE(gate->AlreadyUsed());
}

// Division keeps the whole part, so 5 / 2 leaves 2 and 5 / 7 leaves 0. A factor or divisor of 0
// and a negative addition leave the 5 things as they are.
INSTANTIATE_TEST_SUITE_P(
    Table, GateCases,
    testing::Values(GateCase{"Add", Op::ToAdd, 3, 5, 8}, GateCase{"Subtract", Op::ToSubtract, 3, 5, 2},
                    GateCase{"SubtractMoreThanCarried", Op::ToSubtract, 7, 5, 0},
                    GateCase{"Multiply", Op::Multiply, 3, 5, 15}, GateCase{"MultiplyByOne", Op::Multiply, 1, 5, 5},
                    GateCase{"MultiplyByZeroTakesNothing", Op::Multiply, 0, 5, 5},
                    GateCase{"Divide", Op::Divide, 2, 5, 2}, GateCase{"DivideByMoreThanCarried", Op::Divide, 7, 5, 0},
                    GateCase{"DivideByZeroCountsAsOne", Op::Divide, 0, 5, 5},
                    GateCase{"AddNegativeAddsNothing", Op::ToAdd, -2, 5, 5},
                    GateCase{"FullBackpackKeepsWhatFits", Op::ToAdd, 30, 5, 27}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GateLabels, ReadAsTheOperationAndItsNumber) {
    EXPECT_EQ(GateController::Label(Op::ToAdd, 3), "+3");
    EXPECT_EQ(GateController::Label(Op::ToSubtract, 3), "-3");
    EXPECT_EQ(GateController::Label(Op::Multiply, 3), "*3");
    EXPECT_EQ(GateController::Label(Op::Divide, 3), "/3");
}

class GateTest : public RaceFixture {};

TEST_F(GateTest, AnEmptyBackpackPassesWithoutEffectAndTheGateStays) {
    BackPackController* empty = MakeRacer("Empty", red, {0, 0, 0});
    BackPackController* loaded = MakeRacer("Loaded", blue, {1, 0, 0});
    Give(loaded, blue, 2);
    auto* gate = platform::GameObject::Create("Gate")->AddComponent<GateController>();
    gate->currentOperation = Op::Multiply;
    gate->variable = 2;
    // The empty racer goes first, to show that it does not use the gate up: the loaded one still
    // gets 2 * 2 = 4. Its second pass would make 8 if the gate worked again.
    gate->Pass(empty);
    EXPECT_FALSE(gate->AlreadyUsed());
    gate->Pass(loaded);
    EXPECT_EQ(loaded->Count(), 4);
    gate->Pass(loaded);
    EXPECT_EQ(loaded->Count(), 4) << "used once";
}

TEST(GatesSpawnerChoice, TakesTheFirstRunningSumThatReachesTheDraw) {
    // There is no fixture here, so the test keeps its own engine alive for the object it creates.
    platform::Engine engine;
    auto* spawner = platform::GameObject::Create("Gates")->AddComponent<GatesSpawner>();
    // With no gates to choose from, the answer is -1 rather than an index.
    EXPECT_EQ(spawner->ChooseOption(10), -1);
    // The running sums are 50, 50 and 100. A draw up to 50 stops at index 0, and 50.1 passes both
    // 50s and lands on index 2.
    spawner->gates = {{nullptr, 50}, {nullptr, 0}, {nullptr, 50}};
    EXPECT_EQ(spawner->ChooseOption(0), 0);
    EXPECT_EQ(spawner->ChooseOption(49.9f), 0);
    EXPECT_EQ(spawner->ChooseOption(50), 0) << "a weight of 0 only at its very running sum, taken by the one before";
    EXPECT_EQ(spawner->ChooseOption(50.1f), 2);
    EXPECT_EQ(spawner->ChooseOption(100), 2);
    EXPECT_EQ(spawner->ChooseOption(120), 2) << "past the end: the last";
}

}  // namespace
