#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <memory>

class btCollisionShape;
class btRigidBody;

namespace platform {

class Collider;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A simulated body. It moves with its object's first enabled collider (solid ones first) as its shape; the other
// colliders of the object follow the object. Without a collider it still falls and flies, meeting nothing.
// Dynamic bodies write their pose back to the transform after each step; setting the transform moves them there.
// Kinematic bodies follow their transform and push dynamic ones.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& w);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    Vector3 position() const;
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("mass", mass_);
        v("drag", drag_);
        v("angularDrag", angularDrag_);
        v("useGravity", useGravity_);
        v("isKinematic", isKinematic_);
    }

    // Physics-world side.
    btRigidBody* Native() const;  // the simulated object (the primary collider's or the body's own)
    btRigidBody* OwnNative() const { return own_.get(); }
    void ApplySettings(btRigidBody& native) const;
    Collider* primary_ = nullptr;
    bool ownInWorld_ = false;
    uint64_t syncedVersion_ = 0;
    Vector3 preStepVelocity_{0};  // for the relative velocity of collisions

private:
    void SettingsChanged();
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vector3 velocity_{0};
    Vector3 angularVelocity_{0};
    std::unique_ptr<btCollisionShape> ownShape_;
    std::unique_ptr<btRigidBody> own_;
};

}  // namespace platform
