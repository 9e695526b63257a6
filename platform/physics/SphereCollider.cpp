/*
 * Supplies a Bullet sphere to the collider base and reports edits through ShapeChanged.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Registration.h"

#include <btBulletCollisionCommon.h>

namespace platform {

void SphereCollider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

// Signs are ignored: radius 0.5 at scale (1, -3, 2) gives 1.5.
std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vector3& scale) const {
    Vector3 s = glm::abs(scale);
    return std::make_unique<btSphereShape>(std::abs(radius_) * std::max(s.x, std::max(s.y, s.z)));
}

BLOCKYARD_REGISTER(SphereCollider);

}  // namespace platform
