#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// Builds a capsule of total height (end to end) along an axis (0 x, 1 y, 2 z), scaled like the object.
std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height, int direction, const Vector3& scale);

// A capsule: radius, total height and the axis it lies along (0 x, 1 y, 2 z).
class CapsuleCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c);
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    int direction() const { return direction_; }
    void SetDirection(int axis);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("center", center_);
        v("radius", radius_);
        v("height", height_);
        v("direction", direction_);
    }

    Vector3 LocalCenter() const override { return center_; }
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

private:
    Vector3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace platform
