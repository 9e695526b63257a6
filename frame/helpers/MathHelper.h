#pragma once
#include "frame/helpers/DateTime.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <functional>
#include <iterator>

// Distances, range tests, angles, sector and circle tests, direction turns, counting loops and epoch dates.
// Angles are in degrees; a 2D vector of the sector tests stands for the horizontal (x, z).
class MathHelper {
public:
    using Vector2 = platform::Vector2;
    using Vector3 = platform::Vector3;

    static constexpr float DEG_TO_RAD = 0.017453292f;
    static constexpr float RAD_TO_DEG = 57.29578f;

    static float Distance(const Vector3& from, const Vector3& to, bool is2D);
    static float SqrDistance(const Vector3& startPoint, const Vector3& endPoint);
    static float SqrDistance2D(const Vector3& startPoint, const Vector3& endPoint);
    // A height above 0 bounds the vertical gap as well.
    static bool IsPointInsideDistance(const Vector3& startPoint, const Vector3& endPoint, float distance, float height);
    static bool IsPointInsideDistance2D(const Vector3& startPoint, const Vector3& endPoint, float distance,
                                        float height);
    static bool IsPointOutsideDistance(const Vector3& startPoint, const Vector3& endPoint, float distance,
                                       float height);
    static bool IsPointOutsideDistance2D(const Vector3& startPoint, const Vector3& endPoint, float distance,
                                         float height);

    // Critically damped smoothing toward target, without a speed limit.
    static float SmoothDamp(float current, float target, float& rate, float smoothTime, float dt);

    static float Double(float value) { return value + value; }
    static float Half(float value) { return value * 0.5f; }
    static float Squared(float value) { return value * value; }
    // Nearest integer, halves to the even one (20.5 gives 20, 21.5 gives 22).
    static int RoundToInt(float value);

    // 0 along +z, 90 along +x.
    static float HorizontalAngle(const Vector3& direction);
    // Signed angle from dirA to dirB around the axis.
    static float AngleAroundAxis(const Vector3& dirA, const Vector3& dirB, const Vector3& axis);
    // Unsigned angle between two vectors; 0 when either is (nearly) zero.
    static float Angle(const Vector3& a, const Vector3& b);
    static float Angle(const Vector2& a, const Vector2& b);

    static bool IntersectSectorAndCircle(const Vector3& sectorPos, const Vector3& sectorDir, float sectorRadius,
                                         float sectorAngle, const Vector3& circlePos, float circleRadius);
    static bool IntersectSectorAndCircle2D(const Vector2& sectorPoint, const Vector2& sectorDir, float sectorRadius,
                                           float sectorAngle, const Vector2& circlePoint, float circleRadius);
    // Whether the segment p1-p2 comes strictly closer than radius to center.
    static bool IntersectCircleLine(const Vector2& center, float radius, const Vector2& p1, const Vector2& p2);
    // Counter-clockwise turn.
    static Vector2 Rotate(const Vector2& v, float degrees);

    // Angle 0 lies on +z, 90 on +x.
    static Vector3 GetPointInCircle(const Vector3& center, float radius, float angle);
    // Turns about the vertical axis; a positive angle turns +z toward +x.
    static Vector3 AddAngeToVector(const Vector3& direction, float angle);
    static Vector3 GetPointBetweenVector3(const Vector3& from, const Vector3& to, float distance);
    static Vector3 DirectionLerp(const Vector3& from, const Vector3& to, float factor);
    // Turned horizontally by a random angle in [-spreadAngel, spreadAngel].
    static Vector3 SpreadHoriontal(const Vector3& direaction, float spreadAngel);
    static Vector3 Plane(const Vector3& v) { return {v.x, 0, v.z}; }
    static Vector3 Plane(const Vector2& v) { return {v.x, 0, v.y}; }
    static bool IsZero(const Vector3& v);
    // v / |v| when |v| exceeds 0.00001, else zero.
    static Vector3 Unit(const Vector3& v);
    static Vector2 Unit(const Vector2& v);
    // Direction and length interpolated along the great circle (factor clamped to [0, 1]).
    static Vector3 Slerp(const Vector3& from, const Vector3& to, float factor);

    static void Iterate(int count, const std::function<void(int)>& action);
    static void Iterate(int count, const std::function<void()>& action);
    template <class Sequence, class Action>
    static void ForEach(const Sequence& sequence, const Action& action) {
        if (!action) return;
        for (const auto& item : sequence)
            action(item);
    }

    // n to the power, wrapping modulo 2^64; 1 when power <= 0.
    static uint64_t Power(uint64_t n, int power);

    // Ticks of 1970-01-01 00:00:00 UTC.
    static constexpr int64_t EPOCH_TICKS = 621'355'968'000'000'000;
    static DateTime ToDateTimeFromJavaMilliseconds(int64_t ms);
    static int64_t ToJavaScriptMilliseconds(const DateTime& date);
};
