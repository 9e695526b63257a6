#pragma once
#include "platform/core/Math.h"

class QuaternionExtensions {
public:
    // One critically damped step of current toward targetRotation over this frame's scaled time; currVel is the
    // caller's angular speed, kept between frames.
    static platform::Quaternion SmoothDamp(const platform::Quaternion& current,
                                           const platform::Quaternion& targetRotation, float& currVel,
                                           float rotateSmoothTime);
    // Shortest-path interpolation of rotations, t clamped to [0, 1].
    static platform::Quaternion Slerp(const platform::Quaternion& from, const platform::Quaternion& to, float t);
    // Turns from toward to by at most maxDegrees.
    static platform::Quaternion RotateTowards(const platform::Quaternion& from, const platform::Quaternion& to,
                                              float maxDegrees);
    static float Angle(const platform::Quaternion& a, const platform::Quaternion& b);
};
