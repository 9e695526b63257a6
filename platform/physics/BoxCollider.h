#pragma once
#include "platform/physics/Collider.h"

#include <type_traits>

namespace platform {

class FieldReader;

// A box by centre and size in local space. Added at run time to an object with a mesh (an IMeshBounds component),
// it takes the mesh's bounds; one read from a scene or template keeps its authored values.
class BoxCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c);
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& s);
    void FitToBounds(const Bounds& localBounds);

    void Awake() override;

    template <class V>
    void Fields(V& v) {
        if constexpr (std::is_same_v<V, FieldReader>) authored_ = true;
        Collider::Fields(v);
        v("center", center_);
        v("size", size_);
    }

    Vector3 LocalCenter() const override { return center_; }
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

private:
    Vector3 center_{0};
    Vector3 size_{1, 1, 1};
    bool authored_ = false;
};

}  // namespace platform
