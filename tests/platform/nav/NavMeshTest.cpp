/*
 * Exercises path finding and point sampling on navigation meshes built at run time from box
 * sources and carving obstacles. Tests place floors and obstacles through the shared level
 * helpers, then call the static NavMesh queries, mostly without stepping a frame first. A live
 * Engine must exist before any helper runs, so the fixture owns one and the ramp test creates its
 * own. Expected edges lie about 0.5 inside the floor's real edges, with tolerances to suit.
 */
#include <gtest/gtest.h>

#include "NavTestLevel.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMesh.h"

#include <cmath>
#include <limits>

using namespace platform;
using namespace navtest;

namespace {

class NavMeshTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with its own engine.
    Engine engine;
};

// The comparisons are strict and ignore height: a point exactly on the border counts as outside,
// so a path may touch an obstacle's edge.
bool InsideXZ(const Vector3& p, const Vector3& lo, const Vector3& hi) {
    return p.x > lo.x && p.x < hi.x && p.z > lo.z && p.z < hi.z;
}

// True when the polyline between corners enters the open rectangle (sampled finely).
bool CrossesXZ(const std::vector<Vector3>& corners, const Vector3& lo, const Vector3& hi) {
    // Writing i + 1 < size keeps the unsigned arithmetic from wrapping on an empty list; with
    // fewer than two corners the result is false. Each segment is sampled at 101 points, so one 12
    // long is checked every 0.12.
    for (size_t i = 0; i + 1 < corners.size(); ++i)
        for (int k = 0; k <= 100; ++k)
            if (InsideXZ(glm::mix(corners[i], corners[i + 1], k / 100.0f), lo, hi)) return true;
    return false;
}

}  // namespace

TEST_F(NavMeshTest, StraightPathOnOpenFloorRunsFromSnappedStartToGoal) {
    AddFloor(-10, -10, 10, 10);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-5, 0.5f, -5), Vector3(5, 0, 5), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_EQ(path.corners().size(), 2u);
    EXPECT_NEAR(path.corners().front().x, -5, 0.05f);
    EXPECT_NEAR(path.corners().front().z, -5, 0.05f);
    EXPECT_NEAR(path.corners().front().y, 0, 1e-3f);  // snapped down onto the floor
    EXPECT_NEAR(path.corners().back().x, 5, 0.05f);
    EXPECT_NEAR(path.corners().back().z, 5, 0.05f);
}

TEST_F(NavMeshTest, PathAtTheGoalHasOneCorner) {
    AddFloor(-10, -10, 10, 10);
    NavMeshPath path;
    // The two points differ only by 0.3 in height and snap to the same spot on the floor, which
    // leaves a single corner.
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(2, 0, 3), Vector3(2, 0.3f, 3), NavMesh::AllAreas, path));
    ASSERT_EQ(path.corners().size(), 1u);
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavMeshTest, StartOrGoalOffTheMeshGivesNoCorners) {
    AddFloor(-10, -10, 10, 10);
    struct Case {
        const char* what;
        Vector3 from, to;
    } cases[] = {
        {"start beside the floor", {30, 0, 0}, {0, 0, 0}},
        {"start far above", {0, 20, 0}, {5, 0, 0}},
        {"goal beside the floor", {0, 0, 0}, {0, 0, 40}},
    };
    for (const Case& c : cases) {
        NavMeshPath path;
        path.Set({Vector3(1)}, NavMeshPathStatus::PathComplete);  // stale corners are cleared
        EXPECT_FALSE(NavMesh::CalculatePath(c.from, c.to, NavMesh::AllAreas, path)) << c.what;
        EXPECT_TRUE(path.corners().empty()) << c.what;
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid) << c.what;
    }
}

TEST_F(NavMeshTest, GoalOnAnIslandGivesPartialPathToTheClosestReachablePoint) {
    AddFloor(-10, -10, 10, 10);
    // The island begins at x = 14 while the main floor ends at x = 10, so a gap of 4 separates
    // them.
    AddFloor(14, -3, 20, 3, 0, 0, "Island");
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(17, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners().empty());
    Vector3 end = path.corners().back();
    // The floor's edge facing the island, less the agent's radius.
    EXPECT_NEAR(end.x, 9.5f, 0.3f);
    EXPECT_NEAR(end.z, 0, 0.3f);
}

TEST_F(NavMeshTest, PathGoesAroundACarvedBoxAndStraightOnceItIsSwitchedOff) {
    AddFloor(-10, -10, 10, 10);
    NavMeshObstacle* wall = AddObstacle(Vector3(0, 1, 0), Vector3(2, 2, 8));
    Vector3 from(-6, 0, 0), to(6, 0, 0);
    // This is the wall's footprint: centred on 0 with size 2 by 8, it spans x -1..1 and z -4..4.
    // The y values play no part in the crossing check.
    Vector3 lo(-1, 0, -4), hi(1, 0, 4);

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners().size(), 2u);
    EXPECT_FALSE(CrossesXZ(path.corners(), lo, hi));

    wall->SetEnabled(false);
    // No frame runs between switching the obstacle and asking for the path, so the query itself
    // must take the change into account. Moving the wall, further down, is given a frame first.
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners().size(), 2u);

    wall->SetEnabled(true);
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_FALSE(CrossesXZ(path.corners(), lo, hi));

    // Moved aside, it carves where it stands now (noticed on the next frame).
    wall->transform()->SetPosition(Vector3(0, 1, 30));
    engine.Step(1.0 / 60);
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners().size(), 2u);
}

TEST_F(NavMeshTest, CarvingWithoutFlagOrOnAnInactiveObjectLeavesTheMesh) {
    AddFloor(-10, -10, 10, 10);
    // Both boxes lie across the straight line from -6 to 6, this one over x -1..1 and the hidden
    // one over x 2..4. Two corners therefore show that neither has carved.
    NavMeshObstacle* plain = AddObstacle(Vector3(0, 1, 0), Vector3(2, 2, 8));
    plain->SetCarving(false);
    NavMeshObstacle* hidden = AddObstacle(Vector3(3, 1, 0), Vector3(2, 2, 8));
    hidden->gameObject()->SetActive(false);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-6, 0, 0), Vector3(6, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners().size(), 2u);
}

TEST_F(NavMeshTest, WideObstacleCarvesAcrossEveryTileItCovers) {
    // A wall 50 long crossing many tiles, with one gap far to the side.
    AddFloor(-30, -30, 30, 30);
    // Centred at x = -5 and 50 long, the wall runs from x = -30, the floor's edge, to x = 20. The
    // only way round is the strip between 20 and 30.
    AddObstacle(Vector3(-5, 1, 0), Vector3(50, 2, 1));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-20, 0, -10), Vector3(-20, 0, 10), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_FALSE(CrossesXZ(path.corners(), Vector3(-30, 0, -0.5f), Vector3(20, 0, 0.5f)));
    // Starts below any x on the floor, so the first corner always replaces it.
    float farthestX = -100;
    for (const Vector3& c : path.corners())
        farthestX = std::max(farthestX, c.x);
    EXPECT_GT(farthestX, 20);  // round the wall's end
}

TEST_F(NavMeshTest, TurnedObstacleCarvesAlongItsOwnAxes) {
    AddFloor(-10, -10, 10, 10);
    // Long along its z; turned 45 degrees, so it runs from (-x, -z) to (+x, +z).
    AddObstacle(Vector3(0, 1, 0), Vector3(1, 2, 8), 45);
    NavMeshHit hit;
    // The points (2, 2) and (-2, -2) are about 2.83 from the centre along the box, within its half
    // length of 4. The other two are as far away across it, well past the half width of 0.5. The
    // small radius of 0.1 stops a sample inside the carved strip from reaching its edge.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(2, 0, 2), hit, 0.1f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(-2, 0, -2), hit, 0.1f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(2, 0, -2), hit, 0.1f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(-2, 0, 2), hit, 0.1f, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointWithinTheDistance) {
    AddFloor(-10, -10, 10, 10);
    // From x = 13 the nearest mesh point is near x = 9.5, about 3.5 away, so a distance of 5 finds
    // it and 2 does not. From far off both x and z the nearest point is the floor's corner.
    struct Case {
        const char* what;
        Vector3 point;
        float distance;
        bool found;
        Vector3 expected;
    } cases[] = {
        {"on the floor", {3, 0, 3}, 1, true, {3, 0, 3}},
        {"above the floor", {3, 4, 3}, 5, true, {3, 0, 3}},
        {"beside the floor, in reach", {13, 0, 0}, 5, true, {9.5f, 0, 0}},
        {"beside the floor, out of reach", {13, 0, 0}, 2, false, {}},
        {"far away, large radius", {500, 100, 300}, 1000, true, {9.5f, 0, 9.5f}},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, c.distance, NavMesh::AllAreas), c.found) << c.what;
        EXPECT_EQ(hit.hit, c.found) << c.what;
        if (c.found) {
            EXPECT_NEAR(hit.position.x, c.expected.x, 0.3f) << c.what;
            EXPECT_NEAR(hit.position.y, c.expected.y, 1e-3f) << c.what;
            EXPECT_NEAR(hit.position.z, c.expected.z, 0.3f) << c.what;
            // The distance is measured from the point asked about, height included: from (3, 4, 3)
            // to (3, 0, 3) it is 4.
            EXPECT_NEAR(hit.distance, glm::length(hit.position - c.point), 1e-3f) << c.what;
            EXPECT_EQ(hit.mask, 1) << c.what;
        } else {
            EXPECT_GT(glm::length(hit.position), 1e7f) << c.what;  // a miss reads as infinitely far
        }
    }
}

TEST_F(NavMeshTest, AreaMasksFilterPathsAndSamples) {
    AddFloor(-10, -10, 10, 10);
    // The strip has area 3 and spans the full depth of the floors, so the far side can't be
    // reached without crossing it.
    AddFloor(10, -10, 14, 10, 0, 3, "Strip");
    AddFloor(14, -10, 24, 10, 0, 0, "Beyond");
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0, 0, 0), Vector3(20, 0, 0), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // Mask 1 admits only area 0. The strip's bit is 1 << 3 = 8, so the path has to stop near x =
    // 10.
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0, 0, 0), Vector3(20, 0, 0), 1, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners().back().x, 10.5f);

    NavMeshHit hit;
    // The point is in the middle of the strip, 2 from either neighbour. With a radius of 0.5 no
    // area 0 floor is in reach, hence the miss under mask 1 below.
    ASSERT_TRUE(NavMesh::SamplePosition(Vector3(12, 0, 0), hit, 0.5f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 3);
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(12, 0, 0), hit, 0.5f, 1));
}

TEST_F(NavMeshTest, NotWalkableBoxBlocksWithoutBeingWalkedOn) {
    AddFloor(-10, -10, 10, 10);
    AddFloor(-1, -4, 1, 4, 2, 1, "Block");  // top at 2, standing on the floor
    NavMeshHit hit;
    // The sample is taken at the block's top face. The floor lies 2 below, beyond the radius of
    // 0.5, so a hit could only come from the block itself.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 2, 0), hit, 0.5f, NavMesh::AllAreas));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(-6, 0, 0), Vector3(6, 0, 0), NavMesh::AllAreas, path));
    EXPECT_FALSE(CrossesXZ(path.corners(), Vector3(-1, 0, -4), Vector3(1, 0, 4)));
}

TEST_F(NavMeshTest, NoSourcesMeansNoMeshAndQueriesFail) {
    NavMeshPath path;
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::HasMesh());
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(0), Vector3(1), NavMesh::AllAreas, path));
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0), hit, 1000, NavMesh::AllAreas));

    // A source that goes away takes its part of the mesh with it.
    NavMeshBoxSource* floor = AddFloor(-10, -10, 10, 10);
    // The new floor is found without stepping a frame, even though the queries before it had
    // already run with no mesh.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(0), hit, 1, NavMesh::AllAreas));
    Destroy(floor->gameObject());
    // Destruction is given a frame to take effect before the floor is expected to be gone.
    engine.Step(1.0 / 60);
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0), hit, 1, NavMesh::AllAreas));
}

TEST(NavMeshRampTest, TurnedSourcesMakeRampsThatAreWalkedUpOnlyWhenGentle) {
    struct Case {
        float rampStartX;
        bool reachesTop;
    } cases[] = {{10, true}, {12.8f, false}};  // about 27 and 59 degrees up to a platform 2 high
    for (const Case& c : cases) {
        // A new engine for each case keeps the first ramp out of the second level, where it would
        // offer a gentle way up.
        Engine engine;
        AddFloor(-10, -10, c.rampStartX, 10);
        AddFloor(14, -3, 20, 3, 2, 0, "Platform");
        // A start at 10 gives a run of 4 and a slope of atan(2 / 4), about 26.6 degrees; a start
        // at 12.8 leaves a run of 1.2 and about 59 degrees.
        float run = 14 - c.rampStartX, rise = 2;
        GameObject* ramp = GameObject::Create("Ramp");
        float angle = glm::degrees(std::atan2(rise, run));
        // The offset is turned with the ramp so that it stays perpendicular to the slope. This
        // puts the top face, not the box's centre plane, on the line from floor to platform.
        Vector3 down = Euler(0, 0, angle) * Vector3(0, -0.1f, 0);  // half the thickness below the surface
        ramp->transform()->SetPosition(Vector3(c.rampStartX + run / 2, rise / 2, 0) + down);
        ramp->transform()->SetEulerAngles(Vector3(0, 0, angle));
        // The length is the hypotenuse, about 4.47 for a run of 4, so the top face reaches from
        // the floor's edge to the platform's.
        ramp->AddComponent<NavMeshBoxSource>()->size = Vector3(std::sqrt(run * run + rise * rise), 0.2f, 4);

        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0, 0, 0), Vector3(17, 2, 0), NavMesh::AllAreas, path));
        // The path call succeeds for the steep ramp too, since part of the way can be walked; only
        // the status tells the cases apart.
        EXPECT_EQ(path.status() == NavMeshPathStatus::PathComplete, c.reachesTop) << c.rampStartX;
    }
}

TEST_F(NavMeshTest, NonFiniteInputFindsNothingAndBreaksNothing) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    AddFloor(-10, -10, 10, 10);
    AddFloor(-10, -10, 10, 10)->transform()->SetLocalScale(Vector3(nan, 1, 1));  // left out of the bake
    AddObstacle(Vector3(nan, 0, 0), Vector3(1));
    AddObstacle(Vector3(0, 1, 0), Vector3(1e9f, 2, 1e9f));  // far wider than the level: carves all of it
    NavMeshPath path;
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(nan, 0, 0), Vector3(1, 0, 1), NavMesh::AllAreas, path));
    EXPECT_FALSE(NavMesh::CalculatePath(Vector3(1, 0, 1), Vector3(inf, 0, 0), NavMesh::AllAreas, path));
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, nan, 0), hit, 10, NavMesh::AllAreas));
    // An infinite radius is accepted input, as the next test shows. Nothing is found here because
    // the huge obstacle has carved the whole floor away.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(0, 0, 0), hit, inf, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, InfiniteSampleRadiusReachesTheMesh) {
    AddFloor(-10, -10, 10, 10);
    NavMeshHit hit;
    // The start is thousands of units off, yet the nearest point is still the floor's edge less
    // the agent's radius.
    ASSERT_TRUE(
        NavMesh::SamplePosition(Vector3(5000, 0, 0), hit, std::numeric_limits<float>::infinity(), NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, 9.5f, 0.3f);
}
