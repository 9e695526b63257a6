/*
 * Builds Bullet capsules from a radius, a total height and an axis; the setters store their value
 * first and then call ShapeChanged, which refreshes a collider that is in the world.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Registration.h"

#include <btBulletCollisionCommon.h>

namespace platform {

std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height, int direction, const Vector3& scale) {
    Vector3 s = glm::abs(scale);
    // An axis outside 0 to 2 falls back to y, which also keeps the index into s in range.
    int axis = direction < 0 || direction > 2 ? 1 : direction;
    float along = s[axis];
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::abs(radius) * across;
    // Bullet's height covers the straight part alone, so both caps come off: radius 0.5 and height
    // 2 along y at scale (1, 3, 2) give r = 1 and 6 - 2 = 4. A height below the diameter clamps to
    // 0, leaving a sphere.
    float cylinder = std::max(0.0f, std::abs(height) * along - 2 * r);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

void CapsuleCollider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = axis;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vector3& scale) const {
    return MakeCapsuleShape(radius_, height_, direction_, scale);
}

BLOCKYARD_REGISTER(CapsuleCollider);

}  // namespace platform
