/*
 * Tests steering along a navigation mesh, from the detector that notices a stuck character to the
 * controller that uses it. The detector is fed positions and times by hand, with no engine. The
 * controller tests build a floor with an obstacle and step the engine, while the steering turns
 * its path into input for the movement component. They read the result from that input, the
 * walker's position and the sidestep count.
 */
#include <gtest/gtest.h>

#include "../../platform/nav/NavTestLevel.h"
#include "creatures/ai/AINavmeshMovementController.h"
#include "platform/core/Engine.h"
#include "platform/physics/CharacterController.h"
#include "player/units/PlayerMovement.h"

namespace {

using platform::Vector3;

// The stuck detector by itself: checks every 0.5 s; moving less than sqrt(0.3) is no progress, and within that of
// its point the character counts as arrived.
TEST(AINavmeshUnstuckHelperTest, ReportsOnTheFifthCheckWithoutProgressAndNeverNearItsPoint) {
    struct Case {
        const char* name;
        bool use;
        Vector3 point;
        int stuckAtCheck;  // 0: never within 12 checks
    };
    // Check 0 only gives a starting point, so the fifth check after it, at 2.5 s, is the first
    // that may report.
    const Case cases[] = {{"far from its point", true, {10, 0, 0}, 5},
                          {"at its point", true, {5.2f, 0, 5}, 0},
                          {"switched off", false, {10, 0, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AINavmeshUnstuckHelper helper;
        helper.Use = c.use;
        helper.SetDestinationPoint(c.point);
        int stuckAt = 0;
        for (int check = 0; check <= 12 && !stuckAt; ++check) {
            const float now = 0.5f * static_cast<float>(check);
            // The position sways between x 5 and 5.1. That is well below the 0.55 that counts as
            // progress, and at most 0.2 from the point at x 5.2.
            const Vector3 at = Vector3(5, 0, 5) + Vector3(0.1f * static_cast<float>(check % 2), 0, 0);
            if (helper.IsStuck(at, now)) stuckAt = check;
            // This extra call comes too early to be a check. If it counted as one, the report
            // would come before check 5.
            EXPECT_FALSE(helper.IsStuck(at, now + 0.1f)) << "between two checks";
        }
        EXPECT_EQ(stuckAt, c.stuckAtCheck);
    }
}

class AINavmeshMovementControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        navtest::AddFloor(-10, -10, 10, 10);
        // The obstacle lies between the walker at z -4 and the goals at z 4, so a straight path is
        // blocked.
        navtest::AddObstacle({0, 0.5f, 0}, {6, 1, 1});
        auto* go = platform::GameObject::Create("Walker");
        go->transform()->SetPosition({0, 0, -4});
        auto* capsule = go->AddComponent<platform::CharacterController>();
        capsule->SetCenter(Vector3(0, 0.9f, 0));
        movement = go->AddComponent<PlayerMovement>();
        steering = go->AddComponent<AINavmeshMovementController>();
        engine.Step(0.02);
    }
    Vector3 Position() const { return steering->transform()->position(); }

    platform::Engine engine;
    PlayerMovement* movement = nullptr;
    AINavmeshMovementController* steering = nullptr;
};

TEST_F(AINavmeshMovementControllerTest, WalksRoundAnObstacleAndStopsAtTheGoal) {
    const Vector3 goal(0, 0, 4);
    steering->SetDestinationPoint(goal);
    // Start, goal and at least one bend between them; a path of two corners would be a straight
    // line.
    ASSERT_GE(steering->Path().corners().size(), 3u) << "round the wall, not through it";
    // The limit is 20 s of game time, so a walker that never arrives fails the test instead of
    // hanging it.
    for (int i = 0; i < 1000 && steering->IsMoving(); ++i) {
        engine.Step(0.02);
        const Vector3 input = movement->InputDirection();
        EXPECT_FLOAT_EQ(input.y, 0);
    }
    EXPECT_FALSE(steering->IsMoving());
    // The distance is squared, so 0.3 allows about 0.55 units.
    EXPECT_LT(AIMovementController::HorizontalSqrDistance(Position(), goal), 0.3f);
    engine.Step(0.02);
    EXPECT_EQ(movement->InputDirection(), Vector3(0)) << "arrived: no input";
}

TEST_F(AINavmeshMovementControllerTest, AFarGoalHoldsThePositionAndDirectInputIsLeftAlone) {
    // No path leads this far off the floor, so the walker's own position becomes the destination.
    steering->SetDestinationPoint(Vector3(1e8f, 0, 0));
    EXPECT_EQ(steering->DestinationPoint(), Position());
    engine.Step(0.02);
    EXPECT_FALSE(steering->IsMoving()) << "a one-corner path ends at once";

    steering->SetDirectInputState(true);
    steering->DirectUpdate(Vector3(0, -1, 0));
    // In direct mode a new goal must not replace the vector given by hand, not even its downward
    // part.
    steering->SetDestinationPoint(Vector3(0, 0, 4));
    engine.Step(0.02);
    EXPECT_EQ(movement->InputDirection(), Vector3(0, -1, 0));
}

// A character that cannot move sidesteps every 2.5 s or so; the count starts again with a new goal.
TEST_F(AINavmeshMovementControllerTest, ACharacterThatCannotMoveSidestepsAgainAndAgain) {
    steering->unstuckHelper.Use = true;
    // With the movement off, the steering goes on but the position never changes, which is what
    // the detector looks for.
    movement->SetEnabled(false);
    steering->SetDestinationPoint(Vector3(0, 0, 4));
    // This is 10 s, enough for three sidesteps of about 2.5 s with time to spare.
    for (int i = 0; i < 500; ++i)
        engine.Step(0.02);
    EXPECT_GE(steering->SidestepsInRow(), 3);
    EXPECT_EQ(steering->DestinationPoint(), Vector3(0, 0, 4)) << "the goal stays";
    steering->SetDestinationPoint(Vector3(4, 0, -4));
    EXPECT_EQ(steering->SidestepsInRow(), 0);
}

}  // namespace
