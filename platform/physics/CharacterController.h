#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// What a Move touched.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(CollisionFlags flags, CollisionFlags f) {
    return (static_cast<int>(flags) & static_cast<int>(f)) != 0;
}

// An upright capsule moved by Move only: it slides along what it meets, climbs steps up to stepOffset high (and a few
// centimetres more) and walks up slopes up to slopeLimit degrees. It never turns with its object. Triggers do not stop
// it (they see it as a moving collider). Move starts from wherever the transform is, so setting the position directly
// sticks.
class CharacterController final : public Collider {
public:
    // Moves by the displacement, in world units; does nothing while disabled.
    CollisionFlags Move(const Vector3& motion);
    // The last Move touched ground below.
    bool isGrounded() const { return isGrounded_; }
    // The last Move's actual displacement over the frame time.
    Vector3 velocity() const { return velocity_; }
    CollisionFlags collisionFlags() const { return flags_; }

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c);
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    float stepOffset = 0.3f;
    float slopeLimit = 45;
    float skinWidth = 0.01f;

    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("center", center_);
        v("radius", radius_);
        v("height", height_);
        v("stepOffset", stepOffset);
        v("slopeLimit", slopeLimit);
        v("skinWidth", skinWidth);
    }

    bool IsCharacterController() const override { return true; }
    Vector3 LocalCenter() const override { return center_; }
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

private:
    struct SweepHit {
        float distance;
        Vector3 normal;
        Vector3 point;
    };
    // One try of a move from the capsule centre; false when a step it tried to climb was too high.
    bool TryMove(Vector3& pos, const Vector3& motion, bool allowStep, CollisionFlags& flags);
    bool Sweep(const Vector3& from, const Vector3& to, SweepHit& hit) const;
    // Moves the capsule centre along motion, sliding along what it meets when slide is set.
    Vector3 SlideMove(Vector3 position, Vector3 motion, bool slide, CollisionFlags& flags);
    Vector3 center_{0, 1, 0};
    float radius_ = 0.5f;
    float height_ = 2;
    bool isGrounded_ = false;
    Vector3 velocity_{0};
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace platform
