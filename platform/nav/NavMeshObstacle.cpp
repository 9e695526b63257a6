/*
 * Keeps one obstacle's cut in the navigation mesh in step with its shape and transform. The
 * setters only mark the shape dirty and notify the system. The cut itself is replaced when the
 * system calls UpdateCarving, which compares the transform's version with the one last carved.
 */
#include "platform/nav/NavMeshObstacle.h"

#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshSystem.h"

#include <cmath>

namespace platform {

BLOCKYARD_REGISTER(NavMeshObstacle);

void NavMeshObstacle::SetShape(NavMeshObstacleShape shape) {
    shape_ = shape;
    Changed();
}

void NavMeshObstacle::SetCenter(const Vector3& center) {
    center_ = center;
    Changed();
}

void NavMeshObstacle::SetSize(const Vector3& size) {
    size_ = size;
    Changed();
}

void NavMeshObstacle::SetCarving(bool carving) {
    carving_ = carving;
    Changed();
}

void NavMeshObstacle::Changed() {
    shapeDirty_ = true;
    if (NavMeshSystem* system = NavMeshSystem::Existing()) system->ObstacleChanged();
}

void NavMeshObstacle::OnEnable() {
    if (NavMeshSystem* system = NavMeshSystem::Get()) system->AddObstacle(this);
}

void NavMeshObstacle::OnDisable() {
    if (NavMeshSystem* system = NavMeshSystem::Existing()) system->RemoveObstacle(this);
}

void NavMeshObstacle::UpdateCarving(NavMeshData& data) {
    bool wanted = carving_ && isActiveAndEnabled();
    uint64_t version = transform()->Version();
    // An outdated cut is lifted here and falls through to a new one below. An unchanged cut
    // returns early, so calling this every frame touches no tiles.
    if (carved_ && (!wanted || shapeDirty_ || version != carvedVersion_)) RemoveCarving(data);
    shapeDirty_ = false;
    if (!wanted || carved_) return;

    Transform* t = transform();
    Vector3 worldCenter = t->TransformPoint(center_);
    // A negative scale must still give positive extents.
    Vector3 worldSize = glm::abs(size_ * t->lossyScale());
    if (shape_ == NavMeshObstacleShape::Capsule) {
        Vector3 bottom = worldCenter - Vector3(0, worldSize.y * 0.5f, 0);
        parts_ = data.AddCylinderObstacle(bottom, worldSize.x * 0.5f, worldSize.y);
    } else {
        Vector3 forward = t->forward();
        // Only the turn about y is kept: forward (1, 0, 0) gives atan2(1, 0), a quarter turn.
        float yaw = std::atan2(forward.x, forward.z);
        parts_ = data.AddBoxObstacle(worldCenter, worldSize * 0.5f, yaw);
    }
    carved_ = true;
    carvedVersion_ = version;
}

void NavMeshObstacle::RemoveCarving(NavMeshData& data) {
    if (carved_) data.RemoveObstacles(parts_);
    ForgetCarving();
}

void NavMeshObstacle::ForgetCarving() {
    parts_.clear();
    carved_ = false;
}

}  // namespace platform
