/*
 * Holds a box's center and size and makes the matching Bullet shape from them. Changes to either
 * end in ShapeChanged, and on Awake a box that was not authored takes its mesh's local bounds.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/MeshBounds.h"

#include <btBulletCollisionCommon.h>

namespace platform {

void BoxCollider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& s) {
    size_ = s;
    ShapeChanged();
}

void BoxCollider::FitToBounds(const Bounds& localBounds) {
    center_ = localBounds.center;
    size_ = localBounds.size();
    ShapeChanged();
}

void BoxCollider::Awake() {
    if (authored_) return;
    auto* mesh = GetComponent<IMeshBounds>();
    if (!mesh) return;
    // Without a mesh or bounds the box keeps the center and size it has.
    if (auto b = mesh->LocalMeshBounds()) FitToBounds(*b);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vector3& scale) const {
    // Bullet takes half extents, and they must be positive under a mirrored scale: size 2 at scale
    // -3 gives 3.
    Vector3 half = glm::abs(size_ * scale) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet keeps the margin inside the box; a thin one keeps small boxes accurate.
    shape->setMargin(std::min(0.01f, std::max(0.0f, glm::min(half.x, glm::min(half.y, half.z)) * 0.5f)));
    return shape;
}

BLOCKYARD_REGISTER(BoxCollider);

}  // namespace platform
