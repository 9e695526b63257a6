/*
 * Walks agents over a flat floor at 60 steps a second and checks where their objects end up, how
 * fast they move and turn, and how they react to being disabled, warped, moved by hand or blocked.
 * The fixture sets the clock and lays the floor before a test makes its agent. An agent moves its
 * object's transform during engine steps, so tests set a destination, step a number of frames and
 * read the transform.
 */
#include <gtest/gtest.h>

#include "NavTestLevel.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"

using namespace platform;
using namespace navtest;

namespace {

constexpr double kFrame = 1.0 / 60;

class NavMeshAgentTest : public ::testing::Test {
protected:
    NavMeshAgentTest() {
        // The engine is a member, so it is already built when this body runs. The floor added next
        // reaches 15 units from the origin along x and z.
        engine.SetClock(std::make_unique<ManualClock>());
        AddFloor(-15, -15, 15, 15);
    }

    NavMeshAgent* MakeAgent(const Vector3& at) {
        GameObject* go = GameObject::Create("Dog");
        // The object is placed before the agent component is added, so the agent starts at this
        // spot and not at the origin.
        go->transform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }

    void StepFrames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(kFrame);
    }

    Engine engine;
};

float HorizontalDistance(const Vector3& a, const Vector3& b) {
    // Height is left out, so a small offset above the floor does not count as distance from the
    // goal.
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

}  // namespace

TEST_F(NavMeshAgentTest, ReachesItsDestinationAroundAnObstacleWithinItsSpeed) {
    // The box spans x from -1 to 1 and z from -5 to 5, across the straight line from start to
    // goal, so the agent has to go round an end.
    AddObstacle(Vector3(0, 1, 0), Vector3(2, 2, 10));
    NavMeshAgent* agent = MakeAgent(Vector3(-8, 0, 0));
    agent->SetSpeed(4);
    agent->SetAcceleration(10);
    Vector3 goal(8, 0, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_EQ(agent->destination(), goal);

    Transform* t = agent->transform();
    Vector3 last = t->position();
    float topSpeed = 0;
    bool crossedWall = false;
    // Twelve seconds at speed 4 would cover 48 units, ample for a straight distance of 16 plus the
    // detour.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        engine.Step(kFrame);
        Vector3 now = t->position();
        // Speed is measured from the actual movement and not taken from the agent's own velocity.
        float speed = glm::length(now - last) / static_cast<float>(kFrame);
        topSpeed = std::max(topSpeed, speed);
        if (frame == 0) {
            // From rest, one frame at acceleration 10 gives at most 10 / 60, about 0.17 units a
            // second.
            EXPECT_LE(speed, 10 * kFrame + 1e-3f);  // starts at its acceleration
        }
        if (std::abs(now.x) < 1 && std::abs(now.z) < 5) crossedWall = true;
        last = now;
    }
    EXPECT_LT(HorizontalDistance(t->position(), goal), 0.2f);
    EXPECT_NEAR(t->position().y, 0, 1e-3f);
    EXPECT_FALSE(crossedWall);
    EXPECT_LE(topSpeed, 4 * 1.05f);
    // Shows that the agent really got near its speed, so the upper limit above is not met just by
    // crawling.
    EXPECT_GT(topSpeed, 3.5f);
    EXPECT_LT(glm::length(agent->velocity()), 0.1f);
    EXPECT_LT(agent->remainingDistance(), 0.2f);
}

TEST_F(NavMeshAgentTest, TurnsTowardWhereItGoesAtItsAngularSpeed) {
    NavMeshAgent* agent = MakeAgent(Vector3(0, 0, 0));
    agent->SetAngularSpeed(90);
    ASSERT_TRUE(agent->SetDestination(Vector3(10, 0, 0)));  // facing +z, the goal is a quarter turn right
    StepFrames(30);                                         // half a second: at most 45 degrees
    float yaw = agent->transform()->eulerAngles().y;
    EXPECT_GT(yaw, 20);
    EXPECT_LE(yaw, 45.5f);
    // After 1.5 s in all, 90 degrees a second is more than enough for the quarter turn, so the yaw
    // has settled.
    StepFrames(60);
    EXPECT_NEAR(agent->transform()->eulerAngles().y, 90, 3);
}

TEST_F(NavMeshAgentTest, DisabledAgentStaysAndRefusesDestinations) {
    NavMeshAgent* agent = MakeAgent(Vector3(0, 0, 0));
    ASSERT_TRUE(agent->SetDestination(Vector3(10, 0, 0)));
    StepFrames(10);
    agent->SetEnabled(false);
    Vector3 stopped = agent->transform()->position();
    // The agent was on its way when it was disabled, so standing still afterwards means something.
    EXPECT_GT(stopped.x, 0);
    StepFrames(30);
    EXPECT_EQ(agent->transform()->position(), stopped);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(agent->velocity(), Vector3(0));

    LogCapture log;
    EXPECT_FALSE(agent->SetDestination(Vector3(-10, 0, 0)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SetDestination"));

    // Enabled again it stands where it was put, with no destination.
    agent->transform()->SetPosition(Vector3(5, 0, 5));
    agent->SetEnabled(true);
    StepFrames(30);
    EXPECT_LT(HorizontalDistance(agent->transform()->position(), Vector3(5, 0, 5)), 1e-3f);
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavMeshAgentTest, WarpMovesOntoTheMeshAndKeepsTheDestination) {
    NavMeshAgent* agent = MakeAgent(Vector3(-10, 0, 0));
    ASSERT_TRUE(agent->SetDestination(Vector3(10, 0, 0)));
    // The target hangs 0.5 above the floor, and the agent is set down at height 0.
    ASSERT_TRUE(agent->Warp(Vector3(6, 0.5f, 6)));
    EXPECT_LT(glm::length(agent->transform()->position() - Vector3(6, 0, 6)), 1e-3f);
    // No new destination is given: the walk of about 7.2 units from (6, 6) to (10, 0) follows the
    // one set before the warp.
    StepFrames(60 * 4);
    EXPECT_LT(HorizontalDistance(agent->transform()->position(), Vector3(10, 0, 0)), 0.2f);

    EXPECT_FALSE(agent->Warp(Vector3(100, 0, 0)));  // nowhere near the mesh: stays
    EXPECT_LT(HorizontalDistance(agent->transform()->position(), Vector3(10, 0, 0)), 0.2f);
}

TEST_F(NavMeshAgentTest, ObjectMovedByOtherCodeTakesTheAgentAlong) {
    NavMeshAgent* agent = MakeAgent(Vector3(0, 0, 0));
    StepFrames(2);
    // Moves the object behind the agent's back; the next walk has to start here and not where the
    // agent last stood.
    agent->transform()->SetPosition(Vector3(-7, 0, 3));
    ASSERT_TRUE(agent->SetDestination(Vector3(-7, 0, 8)));
    StepFrames(60 * 3);
    EXPECT_LT(HorizontalDistance(agent->transform()->position(), Vector3(-7, 0, 8)), 0.2f);
}

TEST_F(NavMeshAgentTest, SpeedChangesApplyWhileMoving) {
    NavMeshAgent* agent = MakeAgent(Vector3(-12, 0, 0));
    agent->SetSpeed(2);
    // With acceleration 100 a change of 4 units a second takes 0.04 s, so after 30 frames the
    // speed is steady. The goal is 24 units off, too far for slowing down to matter yet.
    agent->SetAcceleration(100);
    ASSERT_TRUE(agent->SetDestination(Vector3(12, 0, 0)));
    StepFrames(30);
    EXPECT_NEAR(glm::length(agent->velocity()), 2, 0.1f);
    agent->SetSpeed(6);
    StepFrames(30);
    EXPECT_NEAR(glm::length(agent->velocity()), 6, 0.2f);
}

TEST_F(NavMeshAgentTest, AgentOffTheMeshWarnsOnceAndJoinsWhenPutOnIt) {
    LogCapture log;
    // The floor ends at x = 15, so this agent starts well away from it.
    NavMeshAgent* agent = MakeAgent(Vector3(40, 0, 0));
    StepFrames(10);
    EXPECT_FALSE(agent->isOnNavMesh());
    // Ten frames off the mesh give one warning, not one per frame.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(agent->transform()->position(), Vector3(40, 0, 0));

    agent->transform()->SetPosition(Vector3(3, 0, 3));
    // One step after being put on the floor is enough to join, with no need to enable the agent
    // again.
    StepFrames(1);
    EXPECT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(Vector3(3, 0, 8)));
    StepFrames(60 * 3);
    EXPECT_LT(HorizontalDistance(agent->transform()->position(), Vector3(3, 0, 8)), 0.2f);
}

TEST_F(NavMeshAgentTest, ObstacleSwitchedOnAcrossTheWayIsWalkedAround) {
    NavMeshObstacle* wall = AddObstacle(Vector3(0, 1, -2), Vector3(1, 2, 20));  // leaves a way round at z > 8
    // Switched off before the agent gets its destination, so the first path can run straight
    // through where the wall will stand.
    wall->SetEnabled(false);
    NavMeshAgent* agent = MakeAgent(Vector3(-10, 0, 0));
    ASSERT_TRUE(agent->SetDestination(Vector3(10, 0, 0)));
    StepFrames(60);
    // The wall's near face is at x = -0.5, so the agent must still be short of it when the wall
    // appears, or the test would prove nothing.
    ASSERT_LT(agent->transform()->position().x, -1.5f);
    wall->SetEnabled(true);
    bool crossed = false;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        engine.Step(kFrame);
        Vector3 p = agent->transform()->position();
        // The wall covers z from -12 to 8, so being within its thickness at z below 8 counts as
        // having gone through.
        if (std::abs(p.x) < 0.5f && p.z < 8) crossed = true;
    }
    EXPECT_FALSE(crossed);
    EXPECT_LT(HorizontalDistance(agent->transform()->position(), Vector3(10, 0, 0)), 0.2f);
}
