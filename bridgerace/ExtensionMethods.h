#pragma once
#include "platform/core/Math.h"

class ExtensionMethods {
public:
    // (q.x - position.x, q.z - position.z), or (q.x, q.z) for a zero position.
    static platform::Vector2 ToXZ(const platform::Vector3& q, const platform::Vector3& position);
    // (r.x + position.x, position.y, r.y + position.z).
    static platform::Vector3 ToVector3(const platform::Vector2& r, const platform::Vector3& position);
};
