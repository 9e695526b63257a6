#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"

#include <limits>
#include <memory>

class btDiscreteDynamicsWorld;
class btRigidBody;
class btTypedConstraint;

namespace platform {

// Ties the Rigidbody of its object to connectedBody, or to its place in the world when that is empty.
// Anchors are in the local space of each body's object. A joint pulled harder than breakForce (or turned harder
// than breakTorque) breaks and is destroyed.
class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0};
    Vector3 axis{1, 0, 0};
    Vector3 connectedAnchor{0};
    bool autoConfigureConnectedAnchor = true;
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();
    bool enableCollision = false;
    bool enablePreprocessing = true;
    float massScale = 1;
    float connectedMassScale = 1;

    Joint();
    ~Joint() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("connectedBody", connectedBody);
        v("anchor", anchor);
        v("axis", axis);
        v("connectedAnchor", connectedAnchor);
        v("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
        v("breakForce", breakForce);
        v("breakTorque", breakTorque);
        v("enableCollision", enableCollision);
        v("enablePreprocessing", enablePreprocessing);
        v("massScale", massScale);
        v("connectedMassScale", connectedMassScale);
    }

    // Physics-world side: called before each step.
    void Step(float dt);
    // Takes the constraint out of the world (the current engine's when none is given).
    void Release(btDiscreteDynamicsWorld* world = nullptr);
    bool Uses(const btRigidBody* native) const { return native && (builtA_ == native || builtB_ == native); }

protected:
    // A Bullet constraint between the bodies (b null: the world), given the anchors in each native's frame.
    virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody* b, const Vector3& pivotA,
                                                              const Vector3& pivotB) = 0;
    // Forces applied each step instead of a constraint (springs).
    virtual void ApplyForces(btRigidBody& /*a*/, btRigidBody* /*b*/, const Vector3& /*pivotA*/,
                             const Vector3& /*pivotB*/, float /*dt*/) {}
    bool Prepare(btRigidBody*& a, btRigidBody*& b);

    Vector3 pivotA_{0};
    Vector3 pivotB_{0};  // in b's frame, or in the world when b is null

private:
    std::unique_ptr<btTypedConstraint> constraint_;
    btRigidBody* builtA_ = nullptr;
    btRigidBody* builtB_ = nullptr;
    bool built_ = false;
};

}  // namespace platform
