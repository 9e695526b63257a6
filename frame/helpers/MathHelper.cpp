/*
 * Provides stateless calculations on distances, angles, directions, numbers and dates. The angle
 * functions end in AngleFromDot, which takes squared lengths so that 2D and 3D vectors can share
 * it. The sector test on 3D points narrows down to the flat one, which in turn relies on Angle,
 * Rotate and IntersectCircleLine. Horizontal turns go through AddAngeToVector, and lengths too
 * small to divide by are caught by thresholds first.
 */
#include "frame/helpers/MathHelper.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

using platform::Vector2;
using platform::Vector3;

namespace {

// Unsigned angle in degrees from the squared lengths and the dot product.
float AngleFromDot(float dot, float sqrA, float sqrB) {
    float denominator = std::sqrt(sqrA * sqrB);
    if (denominator < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN, hence the clamp.
    return std::acos(std::clamp(dot / denominator, -1.0f, 1.0f)) * MathHelper::RAD_TO_DEG;
}

}  // namespace

float MathHelper::Distance(const Vector3& from, const Vector3& to, bool is2D) {
    Vector3 d = to - from;
    if (is2D) d.y = 0;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

float MathHelper::SqrDistance(const Vector3& startPoint, const Vector3& endPoint) {
    Vector3 d = endPoint - startPoint;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

float MathHelper::SqrDistance2D(const Vector3& startPoint, const Vector3& endPoint) {
    Vector3 d = endPoint - startPoint;
    return d.x * d.x + d.z * d.z;
}

bool MathHelper::IsPointInsideDistance(const Vector3& startPoint, const Vector3& endPoint, float distance,
                                       float height) {
    // A height of 0 or less switches the vertical check off. A gap equal to height is refused
    // here, while the outside tests react only to a larger gap, so the two are not exact
    // opposites.
    if (height > 0 && std::abs(endPoint.y - startPoint.y) >= height) return false;
    return SqrDistance(startPoint, endPoint) <= distance * distance;
}

bool MathHelper::IsPointInsideDistance2D(const Vector3& startPoint, const Vector3& endPoint, float distance,
                                         float height) {
    if (height > 0 && std::abs(endPoint.y - startPoint.y) >= height) return false;
    return SqrDistance2D(startPoint, endPoint) <= distance * distance;
}

bool MathHelper::IsPointOutsideDistance(const Vector3& startPoint, const Vector3& endPoint, float distance,
                                        float height) {
    if (height > 0 && std::abs(endPoint.y - startPoint.y) > height) return true;
    return SqrDistance(startPoint, endPoint) > distance * distance;
}

bool MathHelper::IsPointOutsideDistance2D(const Vector3& startPoint, const Vector3& endPoint, float distance,
                                          float height) {
    if (height > 0 && std::abs(endPoint.y - startPoint.y) > height) return true;
    return SqrDistance2D(startPoint, endPoint) > distance * distance;
}

int MathHelper::RoundToInt(float value) {
    double v = value;
    double lower = std::floor(v);
    double fraction = v - lower;
    double result = lower;
    // An odd negative floor gives fmod -1, so the test is against 0 and not 1: -2.5 has floor -3
    // and rounds to -2, while -1.5 has floor -2 and stays there.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0)) result = lower + 1;
    return static_cast<int>(result);
}

float MathHelper::HorizontalAngle(const Vector3& direction) {
    return std::atan2(direction.x, direction.z) * RAD_TO_DEG;
}

float MathHelper::AngleAroundAxis(const Vector3& dirA, const Vector3& dirB, const Vector3& axis) {
    Vector3 a = dirA, b = dirB;
    float axisSqr = glm::dot(axis, axis);
    if (axisSqr >= FLT_MIN) {
        // Removes the part along the axis so that only the turn around it is measured. Dividing by
        // the squared length lets the axis have any length.
        a = dirA - axis * (glm::dot(dirA, axis) / axisSqr);
        b = dirB - axis * (glm::dot(dirB, axis) / axisSqr);
    }
    float angle = AngleFromDot(glm::dot(a, b), glm::dot(a, a), glm::dot(b, b));
    // The cross product follows the axis for a positive turn: from +z to +x around up it is (0, 1,
    // 0), giving +90. The opposite order gives -90.
    return glm::dot(axis, glm::cross(a, b)) < 0 ? -angle : angle;
}

float MathHelper::Angle(const Vector3& a, const Vector3& b) {
    return AngleFromDot(glm::dot(a, b), glm::dot(a, a), glm::dot(b, b));
}

float MathHelper::Angle(const Vector2& a, const Vector2& b) {
    return AngleFromDot(glm::dot(a, b), glm::dot(a, a), glm::dot(b, b));
}

bool MathHelper::IntersectSectorAndCircle(const Vector3& sectorPos, const Vector3& sectorDir, float sectorRadius,
                                          float sectorAngle, const Vector3& circlePos, float circleRadius) {
    float reach = sectorRadius + circleRadius;
    // Height counts only in this first rejection; the remaining test works on x and z alone.
    if (SqrDistance(sectorPos, circlePos) > reach * reach) return false;
    return IntersectSectorAndCircle2D({sectorPos.x, sectorPos.z}, {sectorDir.x, sectorDir.z}, sectorRadius, sectorAngle,
                                      {circlePos.x, circlePos.z}, circleRadius);
}

bool MathHelper::IntersectSectorAndCircle2D(const Vector2& sectorPoint, const Vector2& sectorDir, float sectorRadius,
                                            float sectorAngle, const Vector2& circlePoint, float circleRadius) {
    Vector2 d = circlePoint - sectorPoint;
    float reach = sectorRadius + circleRadius;
    if (glm::dot(d, d) > reach * reach) return false;
    if (sectorAngle >= 360) return true;
    float half = sectorAngle * 0.5f;
    // The centre lies within the sector's opening and the reach test has passed, so the shapes
    // meet. Coinciding points also end here, since Angle returns 0 for a zero vector.
    if (Angle(sectorDir, d) <= half) return true;
    Vector2 edge = Unit(sectorDir) * sectorRadius;
    // With its centre outside the opening, the circle can still overlap one of the two straight
    // edges.
    return IntersectCircleLine(circlePoint, circleRadius, sectorPoint, sectorPoint + Rotate(edge, half)) ||
           IntersectCircleLine(circlePoint, circleRadius, sectorPoint, sectorPoint + Rotate(edge, -half));
}

bool MathHelper::IntersectCircleLine(const Vector2& center, float radius, const Vector2& p1, const Vector2& p2) {
    Vector2 d = p1 - center;
    Vector2 f = p2 - p1;
    // The squared distance to the centre minus radius squared, at fraction t of the segment, is ff
    // * t * t + a * t + c. The function asks whether its minimum over t from 0 to 1 is negative,
    // which needs neither a root nor a division.
    float a = 2 * glm::dot(d, f);
    float c = glm::dot(d, d) - radius * radius;
    // The distance grows from p1 onward, so p1 is the nearest point.
    if (a > 0) return c < 0;
    float ff = glm::dot(f, f);
    // The minimum lies before p2. For radius 1 at the origin and a segment from (-2, 0.5) to (2,
    // 0.5), a = -16, c = 3.25 and ff = 16, so 208 - 256 = -48 and the segment hits.
    if (2 * ff > -a) return 4 * ff * c - a * a < 0;
    // Here p2 is nearest, so the formula is taken at t = 1. A segment of zero length also arrives
    // here and is judged as a point.
    return c + ff + a < 0;
}

Vector2 MathHelper::Rotate(const Vector2& v, float degrees) {
    float theta = degrees * DEG_TO_RAD;
    float cs = std::cos(theta), sn = std::sin(theta);
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}

Vector3 MathHelper::GetPointInCircle(const Vector3& center, float radius, float angle) {
    float theta = angle * DEG_TO_RAD;
    return {center.x + radius * std::sin(theta), center.y, center.z + radius * std::cos(theta)};
}

Vector3 MathHelper::AddAngeToVector(const Vector3& direction, float angle) {
    return platform::AngleAxis(angle, platform::Vectors::up) * direction;
}

// The distance is not limited to the gap, so the result can lie beyond to; equal points give from.
Vector3 MathHelper::GetPointBetweenVector3(const Vector3& from, const Vector3& to, float distance) {
    return from + Unit(to - from) * distance;
}

Vector3 MathHelper::DirectionLerp(const Vector3& from, const Vector3& to, float factor) {
    float angle = AngleAroundAxis(from, to, platform::Vectors::up);
    // Turns of 90 degrees or more are made around the vertical axis during the first half, because
    // Slerp between nearly opposite directions could swing over the top. From +z to -z, factor
    // 0.25 turns by 45 degrees.
    if (factor > 0.5f || std::abs(angle) < 90 || from == Vector3(0) || to == Vector3(0)) return Slerp(from, to, factor);
    return AddAngeToVector(from, angle * factor);
}

Vector3 MathHelper::SpreadHoriontal(const Vector3& direaction, float spreadAngel) {
    // Written as a negation so that NaN also returns the direction unchanged.
    if (!(spreadAngel > FLT_MIN)) return direaction;
    int side = platform::Random::Range(0, 2);
    float amount = platform::Random::Range(0.0f, spreadAngel);
    // Maps side 0 to -1 and side 1 to +1.
    return AddAngeToVector(direaction, static_cast<float>(2 * side - 1) * amount);
}

bool MathHelper::IsZero(const Vector3& v) {
    // The limit applies to the squared length, so it matches a length of about 0.00001, the
    // threshold Unit uses.
    return v.x * v.x + v.y * v.y + v.z * v.z < 9.9999994e-11f;
}

Vector3 MathHelper::Unit(const Vector3& v) {
    float length = glm::length(v);
    return length > 0.00001f ? v / length : Vector3(0);
}

Vector2 MathHelper::Unit(const Vector2& v) {
    float length = glm::length(v);
    return length > 0.00001f ? v / length : Vector2(0);
}

Vector3 MathHelper::Slerp(const Vector3& from, const Vector3& to, float factor) {
    float t = std::clamp(factor, 0.0f, 1.0f);
    float fromLength = glm::length(from), toLength = glm::length(to);
    // A vector of almost no length has no direction to turn, so the points are blended in a
    // straight line.
    if (fromLength < 1e-6f || toLength < 1e-6f) return from + (to - from) * t;
    Vector3 a = from / fromLength, b = to / toLength;
    float length = fromLength + (toLength - fromLength) * t;
    float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    float theta = std::acos(cosine);
    // For nearly equal directions the cross product is too short to give an axis; a straight blend
    // brought back to the wanted length replaces the turn.
    if (theta < 1e-5f) return Unit(a + (b - a) * t) * length;
    Vector3 axis = glm::cross(a, b);
    // Equal directions have already returned, so a vanishing cross product means opposite ones.
    // When a is almost vertical, crossing it with up would vanish as well, so right is used.
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: turn about any axis perpendicular to them.
        axis = glm::cross(a, std::abs(a.y) < 0.99f ? platform::Vectors::up : platform::Vectors::right);
    }
    axis = glm::normalize(axis);
    return glm::angleAxis(theta * t, axis) * a * length;
}

void MathHelper::Iterate(int count, const std::function<void(int)>& action) {
    // Calling an empty std::function would throw.
    if (!action) return;
    for (int i = 0; i < count; ++i)
        action(i);
}

void MathHelper::Iterate(int count, const std::function<void()>& action) {
    if (!action) return;
    for (int i = 0; i < count; ++i)
        action();
}

uint64_t MathHelper::Power(uint64_t n, int power) {
    uint64_t result = 1;
    uint64_t base = n;
    // Squares the base once per bit of the exponent. For 3 to the 5th, binary 101, the result
    // takes 3, skips 9 and takes 81, giving 243.
    for (unsigned e = power > 0 ? static_cast<unsigned>(power) : 0; e != 0; e >>= 1) {
        if (e & 1) result *= base;
        base *= base;
    }
    return result;
}

DateTime MathHelper::ToDateTimeFromJavaMilliseconds(int64_t ms) {
    return DateTime{EPOCH_TICKS + ms * DateTime::TICKS_PER_MILLISECOND, DateTime::Kind::Unspecified};
}

int64_t MathHelper::ToJavaScriptMilliseconds(const DateTime& date) {
    // The division drops fractions of a millisecond: a UTC date 15,000 ticks after the epoch gives
    // 1.
    return (date.ToUniversalTime().Ticks - EPOCH_TICKS) / DateTime::TICKS_PER_MILLISECOND;
}

// The caller must keep rate between calls, since it carries the speed from one step to the next.
float MathHelper::SmoothDamp(float current, float target, float& rate, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float c = current - target;
    const float k = (rate + omega * c) * dt;
    rate = (rate - omega * k) * e;
    float result = target + (c + k) * e;
    // Stops an overshoot: going from 0 to 10, a result of 10.2 becomes 10 and the speed is cleared
    // so that it does not swing back.
    if ((target - current > 0) == (result > target)) {
        result = target;
        rate = 0;
    }
    return result;
}
