#pragma once
#include "platform/core/Math.h"

namespace platform {

// The planes of a view's clip space, facing inwards.
struct ClipVolume {
    explicit ClipVolume(const Matrix4& viewProj);
    // Whether the sphere lies wholly inside.
    bool Contains(const Vector3& center, float radius) const;

    Vector4 planes[6];
};

}  // namespace platform
