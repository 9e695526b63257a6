#pragma once
#include "platform/core/Math.h"

#include <limits>

namespace platform {

// The result of a position sampling. A miss leaves the position infinitely far away.
struct NavMeshHit {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Vector3 position{kInfinity, kInfinity, kInfinity};
    Vector3 normal{0, 0, 0};
    float distance = kInfinity;
    int mask = 0;  // the area bit of the polygon found
    bool hit = false;
};

}  // namespace platform
