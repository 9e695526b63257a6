/*
 * Tests how racers build a bridge of ten steps, replace each other's steps, are held back by walls
 * of their own and close the bridge behind them. A test gives a racer things, enters it on the
 * bridge, then moves it by hand with Place and advances the engine frame by frame, since steps are
 * laid on entering and during frames. The bridge starts at the origin with its steps one unit
 * apart, so a z position reads directly as a step index; the expected numbers rest on that.
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "platform/physics/Physics.h"

using platform::Vector3;

namespace {

class BridgeControllerTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        bridge = MakeBridge({0, 0, 0});
    }
    // Walks the racer along the bridge one step a frame, standing a little past its last step, until the
    // bridge has the steps asked for or the racer runs out of things.
    void BuildTo(BackPackController* racer, int steps) {
        // With n steps laid the last is at n - 1, so n - 0.6 is 0.4 past it and still rounds to
        // it, with step n next in front. With 3 steps the racer stands at 2.4, on index 2, and
        // step 3 follows. The limit of 40 frames ends the loop if the bridge stops growing.
        for (int frame = 0; frame < 40 && bridge->TotalThingsCount() < steps && !racer->IsEmpty(); ++frame) {
            Place(racer, static_cast<float>(bridge->TotalThingsCount()) - 0.6f);
            engine.Step(DT);
        }
    }
    float WallZ(BackPackController* racer) { return bridge->WallOf(racer)->transform()->position().z; }
    bool WallUp(BackPackController* racer) { return bridge->WallOf(racer)->gameObject()->activeSelf(); }

    BridgeController* bridge = nullptr;
};

TEST_F(BridgeControllerTest, BuildsOneStepAFrameUpToOneBeyondTheRacerBehindItsOwnWall) {
    BackPackController* racer = MakeRacer("Red", red, {0, 0, -0.4f});
    BackPackController* other = MakeRacer("Blue", blue, {2, 0, -0.4f});
    Give(racer, red, 6);
    Enter(bridge, racer);
    Enter(bridge, other);

    // The first count is taken before any frame runs, so it shows the step laid by entering alone.
    // At z = -0.4 the racer's index is 0, and step 1 is as far as it may build.
    std::vector<int> counts{bridge->TotalThingsCount()};
    for (int frame = 0; frame < 4; ++frame) {
        engine.Step(DT);
        counts.push_back(bridge->TotalThingsCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 2, 2, 2})) << "step 0 on entering, step 1 the next frame, then it waits";
    EXPECT_EQ(racer->Count(), 4);
    // Steps 0 and 1 are its own, so its wall stands at 2, the first place it has not built.
    EXPECT_FLOAT_EQ(WallZ(racer), 2);
    EXPECT_TRUE(WallUp(racer));

    Place(racer, 1.6f);  // step index 2: the step in front of it is 3
    Steps(4, DT);
    EXPECT_EQ(bridge->TotalThingsCount(), 4);
    EXPECT_FLOAT_EQ(WallZ(racer), 4);
    EXPECT_EQ(bridge->GetThingsCount(red), 4);

    // Each racer meets only its own wall.
    EXPECT_FALSE(platform::Physics::GetIgnoreCollision(Body(racer), bridge->WallOf(racer)));
    EXPECT_TRUE(platform::Physics::GetIgnoreCollision(Body(racer), bridge->WallOf(other)));
    EXPECT_TRUE(platform::Physics::GetIgnoreCollision(Body(other), bridge->WallOf(racer)));
    // The blue racer has no steps of its own: its wall stands just in front of it.
    EXPECT_FLOAT_EQ(WallZ(other), 1);
}

// Each row takes away one condition for building: the first two racers carry 5 things but face the
// wrong way, the last faces along the bridge with nothing to lay.
struct NoStepCase {
    const char* name;
    Vector3 forward;
    int things;
};

class BridgeNoStepCases : public BridgeControllerTest, public testing::WithParamInterface<NoStepCase> {};

TEST_P(BridgeNoStepCases, PlacesNothing) {
    BackPackController* racer = MakeRacer("Red", red, {0, 0, -0.4f}, GetParam().forward);
    Give(racer, red, GetParam().things);
    Enter(bridge, racer);
    Steps(5, DT);
    EXPECT_EQ(bridge->TotalThingsCount(), 0);
    EXPECT_EQ(racer->Count(), GetParam().things);
    EXPECT_FLOAT_EQ(WallZ(racer), 1) << "stopped at the end of its own run of steps, here none";
}

INSTANTIATE_TEST_SUITE_P(Table, BridgeNoStepCases,
                         testing::Values(NoStepCase{"FacingBack", {0, 0, -1}, 5},
                                         NoStepCase{"FacingAcross", {1, 0, 0}, 5},
                                         NoStepCase{"EmptyBackpack", {0, 0, 1}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BridgeControllerTest, KnocksOffAnotherKindsStepAndReplacesIt) {
    BackPackController* blueRacer = MakeRacer("Blue", blue, {0, 0, -0.4f});
    Give(blueRacer, blue, 3);
    Enter(bridge, blueRacer);
    BuildTo(blueRacer, 3);
    Exit(bridge, blueRacer);
    ASSERT_EQ(bridge->GetThingsCount(blue), 3);
    // Held from before the red racer enters, because index 0 will refer to the replacing thing
    // afterwards.
    ThingPtr knocked = bridge->CurrentThings()[0];

    BackPackController* redRacer = MakeRacer("Red", red, {0, 0, -0.4f});
    // Two things against three blue steps: red replaces steps 0 and 1 and runs out, which leaves
    // one blue step and a total of 3.
    Give(redRacer, red, 2);
    Enter(bridge, redRacer);
    engine.Step(DT);
    EXPECT_EQ(bridge->CurrentThings()[0]->Config(), red);
    EXPECT_TRUE(knocked->IsDestroyed());
    EXPECT_TRUE(flights->Contains(knocked.get())) << "it shrinks away where it stood";
    engine.Step(DT);
    EXPECT_EQ(bridge->CurrentThings()[1]->Config(), red);
    EXPECT_EQ(bridge->TotalThingsCount(), 3) << "replaced, never added";
    EXPECT_EQ(bridge->GetThingsCount(blue), 1);
    EXPECT_FALSE(bridge->FullyCompletedForSomeone());
}

TEST_F(BridgeControllerTest, LeavingAtTheFarEndClosesItOnceAndTheStartDoesNot) {
    BackPackController* racer = MakeRacer("Red", red, {0, 0, -0.4f});
    // Two more than the ten steps need, so that things are left at the end to show whether a
    // closed bridge still takes any.
    Give(racer, red, 12);
    int closed = 0;
    auto subscription = bridge->OnClosedFor.Subscribe([&](BridgeController*, BackPackController* r) {
        EXPECT_EQ(r, racer);
        ++closed;
    });

    Enter(bridge, racer);
    // Behind step 0, so this exit is on the near side, although the racer has been on the bridge.
    Place(racer, -0.6f);
    Exit(bridge, racer);
    EXPECT_EQ(closed, 0) << "left backwards at the start";

    Enter(bridge, racer);
    BuildTo(racer, 10);
    ASSERT_EQ(bridge->TotalThingsCount(), 10);
    EXPECT_TRUE(bridge->FullyCompletedForSomeone());
    EXPECT_TRUE(bridge->FinishedForConfig(red));
    EXPECT_FALSE(bridge->FinishedForConfig(blue));
    EXPECT_FALSE(WallUp(racer)) << "steps of its kind all the way: no wall";
    // Past the last step, whose index is 9: leaving from here is what closes the bridge for this
    // racer.
    Place(racer, 9.2f);
    Exit(bridge, racer);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(bridge->IsClosedFor(racer));
    EXPECT_FLOAT_EQ(WallZ(racer), 9);
    EXPECT_TRUE(WallUp(racer));

    // A second visit after closing must neither lay a step nor raise the event again, so both the
    // things carried and the count of closings stay as they were.
    const int carried = racer->Count();
    Enter(bridge, racer);
    Place(racer, 8.6f, 0);
    Steps(3, DT);
    Exit(bridge, racer);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(racer->Count(), carried);
}

TEST_F(BridgeControllerTest, CompleteForSomeoneNeedsEveryStepOfOneKind) {
    BackPackController* racer = MakeRacer("Red", red, {0, 0, -0.4f});
    Give(racer, red, 9);
    Enter(bridge, racer);
    BuildTo(racer, 9);
    Exit(bridge, racer);
    ASSERT_EQ(bridge->TotalThingsCount(), 9);
    EXPECT_FALSE(bridge->FullyCompletedForSomeone()) << "one step short";

    // 7.6 rounds to step 8, the last red one, and step 9 in front is still free. The two blue
    // things replace the one and fill the other, which leaves 8 red and 2 blue steps.
    BackPackController* other = MakeRacer("Blue", blue, {0, 0, 7.6f});
    Give(other, blue, 2);
    Enter(bridge, other);
    Steps(3, DT);
    ASSERT_EQ(bridge->TotalThingsCount(), 10) << "step 8 knocked off, then the last step";
    EXPECT_EQ(bridge->GetThingsCount(blue), 2);
    EXPECT_FALSE(bridge->FullyCompletedForSomeone()) << "two kinds";
    // Being finished does not depend on the number of steps: blue passes with two, the last step
    // among them, while red fails with eight.
    EXPECT_TRUE(bridge->FinishedForConfig(blue));
    EXPECT_FALSE(bridge->FinishedForConfig(red));
}

struct LineCase {
    const char* name;
    float z;
    float lineIndex;
    int stepIndex;
};

class BridgeLineCases : public BridgeControllerTest, public testing::WithParamInterface<LineCase> {};

// The line index is the unrounded distance along the bridge, and the step index is that value
// rounded, with ties going to the even number: 2.5 gives 2 and 1.5 also gives 2. Neither is
// clamped at the start, as -1.5 gives step -2. The halves are exact in a float, so these rows are
// true ties.
TEST_P(BridgeLineCases, StepIndexRoundsHalvesToEven) {
    const LineCase& c = GetParam();
    EXPECT_FLOAT_EQ(bridge->GetLineIndex({0.7f, 0.3f, c.z}), c.lineIndex) << "only the part along the bridge counts";
    EXPECT_EQ(bridge->GetStepIndex({0, 0, c.z}), c.stepIndex);
}

INSTANTIATE_TEST_SUITE_P(Table, BridgeLineCases,
                         testing::Values(LineCase{"Start", 0, 0, 0}, LineCase{"End", 9, 9, 9},
                                         LineCase{"TwoAndAHalfDownToTwo", 2.5f, 2.5f, 2},
                                         LineCase{"OneAndAHalfUpToTwo", 1.5f, 1.5f, 2},
                                         LineCase{"AHalfDownToZero", 0.5f, 0.5f, 0},
                                         LineCase{"BeforeTheStartByAHalf", -0.5f, -0.5f, 0},
                                         LineCase{"BeforeTheStartByOneAndAHalf", -1.5f, -1.5f, -2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
