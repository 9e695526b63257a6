/*
 * Checks how two kinds of spawn zone turn a shape into a list of grid points, and the helpers that
 * map between world space and the flat x/z plane. The bounds zone is tested from a table, where
 * each row gives the object position, the box and the first and last points expected. The polygon
 * zone is tested through its grid limits, its inside test and the list that results from both.
 * Both zones return an optional list, so an empty list and no list at all are different answers
 * and are checked apart.
 */
#include <gtest/gtest.h>

#include "bridgerace/ExtensionMethods.h"
#include "bridgerace/items/SpawnZoneBounds.h"
#include "bridgerace/items/SpawnZonePolygon.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

using platform::Vector2;
using platform::Vector3;

struct BoundsCase {
    const char* name;
    Vector3 objectPosition;
    // Relative to the object, not to the world: with the object at (10, 3, -4) and min (0, 0, 0),
    // the first point is (10.5, 3, -3.5).
    Vector3 min, max;
    // The step between points on both axes. The half added to reach a centre stays 0.5 for larger
    // steps too: with step 2, x runs 0, 2, 4 and the last point has x 4.5.
    int cellSize;
    // With step 1 and a box from -2 to 2, x takes the 5 values -2 to 2 and z the 4 values -2 to 1,
    // which makes 20.
    size_t count;
    Vector3 first, last;
};

class SpawnZoneBoundsCases : public testing::TestWithParam<BoundsCase> {};

TEST_P(SpawnZoneBoundsCases, CellCentresWithMaxXIncludedAndMaxZExcluded) {
    const BoundsCase& c = GetParam();
    platform::Engine engine;
    auto* go = platform::GameObject::Create("Zone");
    go->transform()->SetPosition(c.objectPosition);
    auto* zone = go->AddComponent<SpawnZoneBounds>();
    zone->cellSize = c.cellSize;
    zone->spawnBounds.SetMinMax(c.min, c.max);

    auto points = zone->GetSpawnPoints();
    // A box flat in z must still give a list, though an empty one.
    ASSERT_TRUE(points.has_value());
    ASSERT_EQ(points->size(), c.count);
    // front() and back() are undefined on an empty vector, so the row that expects no points ends
    // here.
    if (c.count == 0) return;
    EXPECT_EQ(points->front(), c.first);
    EXPECT_EQ(points->back(), c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpawnZoneBoundsCases,
    testing::Values(
        BoundsCase{"Unit", {0, 0, 0}, {-2, 0, -2}, {2, 0, 2}, 1, 20, {-1.5f, 0, -1.5f}, {2.5f, 0, 1.5f}},
        BoundsCase{"ZeroCellCountsAsOne", {0, 0, 0}, {-2, 0, -2}, {2, 0, 2}, 0, 20, {-1.5f, 0, -1.5f}, {2.5f, 0, 1.5f}},
        // 0.5 rounds to 0 and 2.5 to 2 (halves to even): x 0, 1, 2 on one row z 0.
        BoundsCase{"HalvesToEven", {0, 0, 0}, {0.5f, 0, 0}, {2.5f, 0, 1}, 1, 3, {0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}},
        // 1.5 rounds to 2: a single column at x 2.
        BoundsCase{
            "OneAndAHalfRoundsUp", {0, 0, 0}, {1.5f, 0, 0}, {2.5f, 0, 1}, 1, 1, {2.5f, 0, 0.5f}, {2.5f, 0, 0.5f}},
        BoundsCase{
            "ObjectPositionAndHeight", {10, 3, -4}, {0, 0, 0}, {1, 0, 2}, 1, 4, {10.5f, 3, -3.5f}, {11.5f, 3, -2.5f}},
        BoundsCase{"StepOfTwo", {0, 0, 0}, {0, 0, 0}, {4, 0, 4}, 2, 6, {0.5f, 0, 0.5f}, {4.5f, 0, 2.5f}},
        BoundsCase{"FlatInZGivesNothing", {0, 0, 0}, {0, 0, 1}, {3, 0, 1}, 1, 0, {}, {}}),
    [](const testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.name); });

class SpawnZonePolygonTest : public testing::Test {
protected:
    // Corners are x/z pairs relative to the object, and offset is the grid step.
    SpawnZonePolygon* MakeZone(std::vector<Vector2> corners, float offset, Vector3 position = {0, 0, 0}) {
        auto* go = platform::GameObject::Create("Polygon");
        go->transform()->SetPosition(position);
        auto* zone = go->AddComponent<SpawnZonePolygon>();
        zone->points = std::move(corners);
        zone->offset = offset;
        return zone;
    }
    platform::Engine engine;
};

TEST_F(SpawnZonePolygonTest, SquareGivesTheInnerGridRowByRowAndKeepsIt) {
    // The grid through x and z 0 with step 2 reaches -4 to 4. The rows and columns at -4 and 4
    // fall outside the square, which leaves -2, 0 and 2 on each axis.
    SpawnZonePolygon* zone = MakeZone({{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}, 2, {0, 1, 0});
    auto points = zone->GetSpawnPoints();
    ASSERT_TRUE(points.has_value());
    ASSERT_EQ(points->size(), 9u);
    EXPECT_EQ(points->front(), Vector3(-2, 1, -2));
    EXPECT_EQ((*points)[1], Vector3(0, 1, -2));  // x runs inside a row of z
    EXPECT_EQ(points->back(), Vector3(2, 1, 2));

    // Kept: moving the object afterwards does not change the answer.
    zone->transform()->SetPosition({50, 0, 50});
    EXPECT_EQ(zone->GetSpawnPoints(), points);
}

TEST_F(SpawnZonePolygonTest, GridIsAnchoredOnTheObjectAndReachesOneStepBeyond) {
    SpawnZonePolygon* zone = MakeZone({{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}, 2, {10, 0, 0});
    EXPECT_FLOAT_EQ(zone->GetMinOffset(10, 7), 6);    // 10 - 2 * (1 + 1)
    EXPECT_FLOAT_EQ(zone->GetMaxOffset(10, 13), 14);  // 10 + 2 * (1 + 1)
    // An extreme on the far side of the anchor adds no steps, so the result is the anchor itself.
    EXPECT_FLOAT_EQ(zone->GetMinOffset(10, 12), 10);  // the anchor lies beyond the extreme
    auto points = zone->GetSpawnPoints();
    ASSERT_EQ(points->size(), 9u);
    EXPECT_EQ(points->front(), Vector3(8, 0, -2));
}

TEST_F(SpawnZonePolygonTest, TooFewCornersLogAndGiveNoList) {
    platform::LogCapture log;
    EXPECT_FALSE(MakeZone({{1, 1}}, 2)->GetSpawnPoints().has_value());
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error, "You need to set polygon before get points from there Polygon"));

    // Two corners pass the count check but enclose no area: the list is there and empty, and the
    // caller can tell this from the case above.
    auto two = MakeZone({{-3, -3}, {3, 3}}, 2)->GetSpawnPoints();
    ASSERT_TRUE(two.has_value());
    EXPECT_TRUE(two->empty());
}

TEST(SpawnZonePolygonInside, EvenOddRuleOnAConcaveShape) {
    // An L: the notch at the top right is outside.
    const std::vector<Vector2> shape{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    EXPECT_TRUE(SpawnZonePolygon::IsPointInPolygon({1, 1}, shape));
    EXPECT_TRUE(SpawnZonePolygon::IsPointInPolygon({1, 3}, shape));
    EXPECT_TRUE(SpawnZonePolygon::IsPointInPolygon({3, 1}, shape));
    // A ray from (3, 3) towards lower x crosses the edges at x 2 and x 0. Two crossings are even,
    // so the point is outside.
    EXPECT_FALSE(SpawnZonePolygon::IsPointInPolygon({3, 3}, shape));
    EXPECT_FALSE(SpawnZonePolygon::IsPointInPolygon({5, 1}, shape));
}

TEST(ExtensionMethodsTest, ToXZAndBack) {
    // The second argument is an origin taken off first: 5 - 1 and 7 - 3 give (4, 4), and the
    // height 9 is dropped.
    EXPECT_EQ(ExtensionMethods::ToXZ({5, 9, 7}, {1, 2, 3}), Vector2(4, 4));
    EXPECT_EQ(ExtensionMethods::ToXZ({5, 9, 7}, {0, 0, 0}), Vector2(5, 7));
    // The height comes from the origin, so a round trip turns the 9 above into 2.
    EXPECT_EQ(ExtensionMethods::ToVector3({4, 4}, {1, 2, 3}), Vector3(5, 2, 7));
}

}  // namespace
