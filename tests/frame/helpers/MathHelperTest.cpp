/*
 * Tests geometry, rounding, powers and epoch conversion, together with the random helpers built on
 * a shared random source. Most geometry is checked against points whose answer can be worked out
 * by hand, with tables where several variants must agree or differ. Tests that need exact draws
 * install their own source of 32-bit values and pass an empty one at the end.
 */
#include <gtest/gtest.h>

#include "VectorExpectations.h"
#include "frame/helpers/MathHelper.h"
#include "frame/helpers/RandomHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <vector>

namespace {

using platform::Vector2;
using platform::Vector3;

// Absolute tolerance for results that go through trigonometry, where even a right angle is not
// exact in float.
constexpr float EPS = 1e-4f;

using testing_support::ExpectNear;

TEST(MathHelper, RangeTestsWithHeight) {
    struct Case {
        Vector3 end;
        float distance, height;
        // Outside is not the opposite of inside. In the first row a height difference equal to the
        // bound is not inside, yet it is not outside either, as the distance of about 2.06 is
        // below 3.
        bool inside, inside2D, outside, outside2D;
    };
    const Vector3 start(0, 0, 0);
    const std::vector<Case> cases = {
        // abs(dy) exactly the height: not inside, and the outside test falls through to the distance test.
        {{0.5f, 2, 0}, 3, 2, false, false, false, false},
        {{0.5f, 2.1f, 0}, 3, 2, false, false, true, true},
        {{2, 1, 2}, 3, 2, true, true, false, false},
        {{2, 5, 2}, 3, 0, false, true, true, false},  // no height bound: 3D counts dy, 2D does not
        {{3, 0, 0}, 3, 0, true, true, false, false},  // on the edge is inside
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathHelper::IsPointInsideDistance(start, c.end, c.distance, c.height), c.inside);
        EXPECT_EQ(MathHelper::IsPointInsideDistance2D(start, c.end, c.distance, c.height), c.inside2D);
        EXPECT_EQ(MathHelper::IsPointOutsideDistance(start, c.end, c.distance, c.height), c.outside);
        EXPECT_EQ(MathHelper::IsPointOutsideDistance2D(start, c.end, c.distance, c.height), c.outside2D);
    }
    // True drops the height: 3 and 4 give 5. With the 12 included the distance is 13.
    EXPECT_FLOAT_EQ(MathHelper::Distance({0, 0, 0}, {3, 12, 4}, true), 5);
    EXPECT_FLOAT_EQ(MathHelper::Distance({0, 0, 0}, {3, 12, 4}, false), 13);
    // The result stays squared, 1 * 1 + 2 * 2 = 5, and the height difference of 9 is ignored.
    EXPECT_FLOAT_EQ(MathHelper::SqrDistance2D({1, 0, 1}, {2, 9, 3}), 5);
}

TEST(MathHelper, Angles) {
    // Sign convention: about the upward axis, turning from +z to +x is positive and from +x to +z
    // negative.
    EXPECT_NEAR(MathHelper::AngleAroundAxis({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90, EPS);
    EXPECT_NEAR(MathHelper::AngleAroundAxis({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90, EPS);
    EXPECT_NEAR(MathHelper::AngleAroundAxis({0, 5, 1}, {1, -3, 0}, {0, 1, 0}), 90, EPS);  // projected first
    // A zero vector has no direction, and the result is exactly 0 rather than not-a-number.
    EXPECT_EQ(MathHelper::AngleAroundAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0);
    EXPECT_NEAR(MathHelper::HorizontalAngle({1, 0, 0}), 90, EPS);
    EXPECT_NEAR(MathHelper::HorizontalAngle({0, 0, 1}), 0, EPS);
    // Angles start at +z and grow towards +x, so 90 degrees at radius 2 moves x from 1 to 3, and 0
    // degrees moves z from 3 to 5.
    ExpectNear(MathHelper::GetPointInCircle({1, 2, 3}, 2, 90), {3, 2, 3});
    ExpectNear(MathHelper::GetPointInCircle({1, 2, 3}, 2, 0), {1, 2, 5});
    ExpectNear(MathHelper::AddAngeToVector({0, 0, 1}, 90), {1, 0, 0});
    // The 2D turn is counterclockwise, carrying +x to +y, the other way round from the horizontal
    // angles above.
    Vector2 turned = MathHelper::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, EPS);
    EXPECT_NEAR(turned.y, 1, EPS);
}

TEST(MathHelper, SectorAndCircle) {
    struct Case {
        const char* what;
        Vector2 circle;
        float circleRadius, sectorAngle;
        bool expected;
    };
    // Sector at the origin along +y (2D), radius 5.
    const Vector2 at50 = MathHelper::Rotate({0, 5.5f}, 50);
    // The reach is both radii added, 5 + 1 = 6: a centre at 5.5 can touch, one at 6.5 cannot, even
    // with a full circle.
    const std::vector<Case> cases = {
        {"full circle within reach", {0, -5.5f}, 1, 360, true},
        {"out of reach", {0, 6.5f}, 1, 360, false},
        {"on the apex", {0, 0}, 0.5f, 30, true},
        {"inside the opening", MathHelper::Rotate({0, 4}, 40), 0.5f, 90, true},
        {"touches the straight edge", at50, 1.2f, 90, true},
        {"just beside the straight edge", at50, 0.2f, 90, false},
        {"behind the apex", {0, -2}, 1, 90, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MathHelper::IntersectSectorAndCircle2D({0, 0}, {0, 1}, 5, c.sectorAngle, c.circle, c.circleRadius),
                  c.expected)
            << c.what;
    // 3D: the full distance rules out a circle high above, the plane test decides otherwise.
    EXPECT_FALSE(MathHelper::IntersectSectorAndCircle({0, 0, 0}, {0, 0, 1}, 5, 90, {0, 10, 2}, 1));
    // The distance of about 2.24 is within reach, and with the height removed the circle lies
    // straight ahead. In the case above, a height of 10 already exceeds the reach of 6.
    EXPECT_TRUE(MathHelper::IntersectSectorAndCircle({0, 0, 0}, {0, 0, 1}, 5, 90, {0, 1, 2}, 1));
    EXPECT_FALSE(MathHelper::IntersectSectorAndCircle({0, 0, 0}, {0, 0, 1}, 5, 90, {0, 1, -2}, 1));
}

TEST(MathHelper, CircleLineIsStrict) {
    // The line is a segment between the two points. Its nearest point here is the origin, at
    // distance 1, just under the radius of 1.01.
    EXPECT_TRUE(MathHelper::IntersectCircleLine({0, 1}, 1.01f, {-5, 0}, {5, 0}));
    EXPECT_FALSE(MathHelper::IntersectCircleLine({0, 1}, 1, {-5, 0}, {5, 0}));   // touching is not closer
    EXPECT_FALSE(MathHelper::IntersectCircleLine({10, 0}, 1, {0, 0}, {5, 0}));   // beyond p2
    EXPECT_TRUE(MathHelper::IntersectCircleLine({5.5f, 0}, 1, {0, 0}, {5, 0}));  // p2 inside
    EXPECT_FALSE(MathHelper::IntersectCircleLine({-3, 0}, 1, {0, 0}, {5, 0}));   // leads away
}

TEST(MathHelper, VectorsAndDirections) {
    ExpectNear(MathHelper::GetPointBetweenVector3({1, 0, 0}, {1, 0, 10}, 3), {1, 0, 3});
    // Equal points give no direction to move in, so the first point comes back instead of a
    // division by zero.
    ExpectNear(MathHelper::GetPointBetweenVector3({1, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
    // These two inputs bracket the threshold of about 0.00001: the first stays below it, the
    // second reaches it.
    EXPECT_TRUE(MathHelper::IsZero({0.000009f, 0, 0}));
    EXPECT_FALSE(MathHelper::IsZero({0.00001f, 0, 0.000001f}));
    // The second component of a 2D vector becomes z, while a 3D vector merely loses its height.
    ExpectNear(MathHelper::Plane(Vector2(1, 2)), {1, 0, 2});
    ExpectNear(MathHelper::Plane(Vector3(1, 2, 3)), {1, 0, 3});
    // Less than 90 degrees apart: along the great circle.
    ExpectNear(MathHelper::DirectionLerp({0, 0, 1}, {1, 0, 0}, 0.5f), {0.70710678f, 0, 0.70710678f});
    // Wide turns at a small factor turn about the vertical axis.
    ExpectNear(MathHelper::DirectionLerp({0, 0, 1}, {0, 0, -1}, 0.25f), MathHelper::AddAngeToVector({0, 0, 1}, 45));
    // At factor 1 the target returns with its own length of 4, so lengths are not normalised away.
    ExpectNear(MathHelper::DirectionLerp({0, 0, 2}, {4, 0, 0}, 1), {4, 0, 0});
}

TEST(MathHelper, SpreadDrawsSideThenAmount) {
    std::vector<uint32_t> bits = {1, 0xffffffffu};  // side 1 (of [0, 2)), then the whole spread
    size_t next = 0;
    // The source reads bits and next by reference, so assigning new bits and setting next to 0
    // restarts the sequence without installing it again.
    platform::Random::SetSource([&] { return bits[next++ % bits.size()]; });
    ExpectNear(MathHelper::SpreadHoriontal({0, 0, 1}, 90), {1, 0, 0});
    bits = {0, 0xffffffffu};
    next = 0;
    ExpectNear(MathHelper::SpreadHoriontal({0, 0, 1}, 90), {-1, 0, 0});
    next = 0;
    ExpectNear(MathHelper::SpreadHoriontal({0, 0, 1}, 0), {0, 0, 1});
    EXPECT_EQ(next, 0u);  // no draw without a spread
    // The installed source refers to locals of this test, so it must be replaced before they go
    // out of scope.
    platform::Random::SetSource({});
}

TEST(MathHelper, RoundsHalvesToEven) {
    // Ties go to the even neighbour, 20.5 down to 20 but 21.5 up to 22. These halves are exact in
    // float, so each is a true tie.
    const std::vector<std::pair<float, int>> cases = {{20.5f, 20}, {21.5f, 22}, {110.5f, 110}, {8.25f, 8},
                                                      {8.5f, 8},   {-0.5f, 0},  {-1.5f, -2},   {2.49f, 2},
                                                      {2.51f, 3},  {-2.6f, -3}, {0, 0}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(MathHelper::RoundToInt(value), expected) << value;
}

TEST(MathHelper, PowerWrapsAndIterateCounts) {
    // 2 to the 64th is one past the unsigned 64-bit range and wraps to 0; the 63rd power is the
    // last power of two that fits.
    EXPECT_EQ(MathHelper::Power(2, 64), 0u);
    EXPECT_EQ(MathHelper::Power(2, 63), 1ull << 63);
    EXPECT_EQ(MathHelper::Power(3, 4), 81u);
    EXPECT_EQ(MathHelper::Power(12345, 0), 1u);
    // A negative exponent behaves like 0 and gives 1, not a fraction.
    EXPECT_EQ(MathHelper::Power(12345, -3), 1u);
    // The long constant is 3 to the 40th, which still fits. One more factor overflows, and the
    // expected product wraps in the same way.
    EXPECT_EQ(MathHelper::Power(3, 41), 3ull * 12157665459056928801ull);  // 3^41 mod 2^64

    std::vector<int> seen;
    MathHelper::Iterate(3, [&](int i) { seen.push_back(i); });
    MathHelper::Iterate(2, [&] { seen.push_back(-1); });
    MathHelper::Iterate(-1, [&](int i) { seen.push_back(i); });
    // An empty function is skipped; calling it would throw std::bad_function_call.
    MathHelper::Iterate(3, std::function<void(int)>());
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, -1, -1}));
}

TEST(MathHelper, EpochMilliseconds) {
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).Ticks, MathHelper::EPOCH_TICKS);
    EXPECT_EQ(DateTime::FromDate(1, 1, 1).Ticks, 0);
    EXPECT_EQ(MathHelper::ToJavaScriptMilliseconds(DateTime::FromDate(1970, 1, 1, 0, 0, 0, DateTime::Kind::Utc)), 0);
    DateTime day = MathHelper::ToDateTimeFromJavaMilliseconds(86'400'000);
    EXPECT_EQ(day, DateTime::FromDate(1970, 1, 2));
    EXPECT_EQ(day.kind, DateTime::Kind::Unspecified);
    EXPECT_EQ(MathHelper::ToJavaScriptMilliseconds(DateTime::FromDate(2024, 2, 29, 12, 0, 0, DateTime::Kind::Utc)),
              1'709'208'000'000);
    // Before 1970 the division truncates toward zero.
    DateTime before{MathHelper::EPOCH_TICKS - 15'000, DateTime::Kind::Utc};
    // 15,000 ticks are 1.5 milliseconds, so -1.5 becomes -1, where rounding down would give -2.
    EXPECT_EQ(MathHelper::ToJavaScriptMilliseconds(before), -1);
}

TEST(RandomHelper, ChanceKeepsAShareInOrder) {
    platform::Random::Seed(7);
    std::vector<int> ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        int chance;
        size_t kept;
    };
    // The chance is a percentage of the ten items, rounded: 89 gives 8.9 and keeps 9. At least one
    // item stays at 0, and 150 is capped at the whole list.
    for (Case c : {Case{30, 3}, Case{100, 10}, Case{0, 1}, Case{95, 10}, Case{89, 9}, Case{150, 10}}) {
        auto kept = RandomHelper::GetRandomChance(ten, c.chance);
        EXPECT_EQ(kept.size(), c.kept) << c.chance;
        // The input ascends, so a sorted result shows that the kept items did not change places.
        EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end())) << c.chance;
    }
    platform::LogCapture log;
    // With nothing to choose from, the type's default value is returned and an error is logged.
    EXPECT_EQ(RandomHelper::GetRandom(std::vector<int>()), 0);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
}

TEST(RandomHelper, BoolDrawsFromTheSharedSource) {
    platform::Random::SetSource([] { return 3u; });
    // Whole-number limits give a whole-number draw. Here it is 3, and the answer is whether it
    // lies strictly below the threshold, so 3.5 passes and 3.0 does not.
    EXPECT_TRUE(RandomHelper::RandomBool(0, 10, 3.5f));  // draw 3
    EXPECT_FALSE(RandomHelper::RandomBool(0, 10, 3.0f));
    EXPECT_EQ(RandomHelper::GetRandom(std::vector<char>{'a', 'b', 'c', 'd', 'e'}), 'd');
    platform::Random::SetSource([] { return 0xffffffffu; });
    // The highest bits make the float draw equal to 1.0, which is not below the threshold of 1.0.
    EXPECT_FALSE(RandomHelper::RandomBool(0.0f, 1.0f, 1.0f));  // the float draw may yield max
    platform::Random::SetSource({});
}

}  // namespace
