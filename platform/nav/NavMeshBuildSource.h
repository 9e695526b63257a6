#pragma once
#include "platform/core/Geometry.h"
#include "platform/core/Math.h"

#include <array>

namespace platform {

// One box of walkable geometry in world space, as the baker reads it.
struct NavMeshBuildSource {
    std::array<Vector3, 8> corners;  // bit 0 of the index picks +x, bit 1 +y, bit 2 +z (in the box's own axes)
    Bounds bounds;
    int area = 0;
};

}  // namespace platform
