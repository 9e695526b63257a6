#pragma once
#include "platform/core/Math.h"

#include <functional>

namespace platform {

// Ambient occlusion at the corners of a block cube, from the blocks around it. Each of the cube's 24 face corners
// gets a level from 0 (open) to 3 (in a crease), from the two blocks beside it and the one across the corner, on
// the side the face looks to. The levels travel with a drawn copy as two bits each, twelve to a float (x: faces
// bottom, left, front; y: back, right, top); a zero vector is a cube without occlusion.
class CubeOcclusion {
public:
    // solid(dx, dy, dz): whether a block stands at that offset (each -1, 0 or 1) from the cube.
    using Solid = std::function<bool(int, int, int)>;

    static Vector4 Pack(const Solid& solid);
    // Face 0 to 5 as in the cube mesh (bottom, left, front, back, right, top); corner = (along a > 0) + 2 × (along
    // b > 0), with a, b = x, z on the top and bottom, y, z on the left and right, x, y on the front and back.
    static int Level(const Vector4& packed, int face, int corner);
    static int Level(const Solid& solid, int face, int corner);
};

}  // namespace platform
