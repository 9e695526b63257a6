/*
 * Builds quaternions from degree angles, an axis or a look direction and reads angles back;
 * EulerAngles inverts the exact y * x * z product that Euler forms, so the two must change
 * together.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace platform {

Quaternion Euler(const Vector3& d) {
    Vector3 r = glm::radians(d);
    Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return qy * qx * qz;
}

Vector3 EulerAngles(const Quaternion& qIn) {
    Quaternion q = glm::normalize(qIn);
    // Rotation matrix of q; R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin would give NaN.
    sx = glm::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Beyond about 89.2 degrees of pitch, y and z turn about nearly the same axis, so z is fixed
    // at 0 and y takes the whole turn.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) {
        float w = std::fmod(deg, 360.0f);
        if (w < 0) w += 360.0f;
        // A tiny negative such as -1e-6 plus 360 rounds to 360 in float; this brings it back to 0.
        if (w >= 360.0f) w -= 360.0f;
        return w;
    };
    return Vector3(wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z)));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    float len = glm::length(axis);
    if (len < 1e-9f) return IdentityRotation();
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quaternion LookRotation(const Vector3& forwardIn, const Vector3& upIn) {
    float len = glm::length(forwardIn);
    if (len < 1e-9f) return IdentityRotation();
    Vector3 f = forwardIn / len;
    Vector3 r = glm::cross(upIn, f);
    if (glm::length(r) < 1e-6f) {
        // forward parallel to up: pick any right axis
        r = glm::cross(std::abs(f.y) < 0.99f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace platform
