/*
 * Extracts six inward planes from a view-projection matrix and tests spheres against them.
 */
#include "platform/render/ClipVolume.h"

#include <algorithm>

namespace platform {

ClipVolume::ClipVolume(const Matrix4& viewProj) {
    Vector4 rows[4];
    // glm indexes columns first, so a row is gathered across them.
    for (int r = 0; r < 4; ++r)
        rows[r] = Vector4(viewProj[0][r], viewProj[1][r], viewProj[2][r], viewProj[3][r]);
    for (int i = 0; i < 3; ++i) {
        planes[i * 2] = rows[3] + rows[i];
        planes[i * 2 + 1] = rows[3] - rows[i];
    }
    // Unit normals make the plane value a true distance, comparable with a radius.
    for (Vector4& p : planes)
        p /= std::max(glm::length(Vector3(p)), 1e-12f);
}

bool ClipVolume::Contains(const Vector3& center, float radius) const {
    for (const Vector4& p : planes)
        if (glm::dot(Vector3(p), center) + p.w < radius) return false;
    return true;
}

}  // namespace platform
