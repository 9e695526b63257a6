#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// A sphere; the largest axis of the object's scale scales the radius.
class SphereCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c);
    float radius() const { return radius_; }
    void SetRadius(float r);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("center", center_);
        v("radius", radius_);
    }

    Vector3 LocalCenter() const override { return center_; }
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

private:
    Vector3 center_{0};
    float radius_ = 0.5f;
};

}  // namespace platform
