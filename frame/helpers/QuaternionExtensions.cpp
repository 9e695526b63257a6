/*
 * Measures and steps rotations by the angle between them, in degrees. Angle and SmoothDamp derive
 * it from the quaternion dot product, and the stepping methods turn a share of that angle into an
 * interpolation fraction. SmoothDamp also carries a speed in currVel, which the caller must hand
 * back on the next call.
 */
#include "frame/helpers/QuaternionExtensions.h"

#include "frame/helpers/MathHelper.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

using platform::Quaternion;

namespace {

float DeltaAngle(float current, float target) {
    float delta = target - current;
    delta = std::clamp(delta - std::floor(delta / 360.0f) * 360.0f, 0.0f, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

}  // namespace

Quaternion QuaternionExtensions::SmoothDamp(const Quaternion& current, const Quaternion& targetRotation, float& currVel,
                                            float rotateSmoothTime) {
    // The absolute value makes q and -q, which are the same rotation, compare as equal, so angle
    // stays within 0 to 180; the cap keeps acos in its domain.
    float x = std::min(std::abs(Dot(current, targetRotation)), 1.0f);
    if (x > 0.999999f) return targetRotation;
    float angle = 2.0f * std::acos(x) * MathHelper::RAD_TO_DEG;
    if (angle <= 0) return targetRotation;
    // For an angle of 90, DeltaAngle gives -90 and goal becomes 0.
    float goal = angle + DeltaAngle(angle, 0);

    float smoothTime = std::max(0.0001f, rotateSmoothTime);
    float dt = platform::Time::deltaTime();
    float omega = 2.0f / smoothTime;
    float ox = omega * dt;
    float k = 1.0f / (1.0f + ox + 0.48f * ox * ox + 0.235f * ox * ox * ox);
    float change = angle - goal;
    float temp = (currVel + omega * change) * dt;
    currVel = (currVel - omega * temp) * k;
    float damped = goal + (change + temp) * k;
    // Reaching or passing the goal ends the motion there with no speed left.
    if ((goal - angle > 0) == (damped > goal)) {
        damped = goal;
        currVel = 0;
    }
    // With 90 degrees at the start and 60 left after damping, the fraction is 1/3.
    return Slerp(current, targetRotation, 1.0f - damped / angle);
}

Quaternion QuaternionExtensions::Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f)));
}

float QuaternionExtensions::Angle(const Quaternion& a, const Quaternion& b) {
    float x = std::min(std::abs(Dot(a, b)), 1.0f);
    return x > 0.999999f ? 0.0f : 2.0f * std::acos(x) * MathHelper::RAD_TO_DEG;
}

Quaternion QuaternionExtensions::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle <= 0) return to;
    return glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / angle)));
}
