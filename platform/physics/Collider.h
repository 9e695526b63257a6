#pragma once
#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <memory>

class btCollisionShape;
class btRigidBody;

namespace platform {

class Rigidbody;
class PhysicsWorld;

// How a collider moves in the simulation.
enum class ColliderMotion { Static, Kinematic, Dynamic };

// A shape on a game object that physics queries find and that meets other colliders.
//
// Meeting rules, checked every fixed step after the simulation has moved the bodies:
// - A collider counts as moving when its object has a Rigidbody (dynamic or kinematic), it is a
//   CharacterController, or a parent object has either (it is carried); any other collider is static. Two static
//   colliders never meet, even when moved.
// - Trigger enter: a trigger and another collider (trigger or not, at least one of them moving) overlap in this step
//   and did not overlap in the previous one. Trigger exit: they overlapped in the previous step and no longer do.
//   A collider teleported out of a trigger therefore gets its exit on the next step; one moved in and out between
//   two steps gets nothing.
// - Disabling a collider, deactivating its object or destroying it while it overlaps a trigger sends no exit to
//   either side; the overlap is simply forgotten. Enabling it again inside the trigger sends a new enter.
// - Collision enter: two solid colliders, at least one on a dynamic Rigidbody, begin touching.
// - Pairs the layer collision matrix or Physics::IgnoreCollision rule out never meet, as triggers or as solids;
//   ruling out a pair that overlaps (or changing a layer so) ends the overlap with an exit on the next step.
// - Callbacks go to every component of both objects (disabled ones too), the trigger's object first; each one gets
//   the other collider. They run inside the fixed step, after every overlap of the step is known.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The Rigidbody that moves it: its object's enabled one, else a carrying parent's.
    Rigidbody* attachedRigidbody() const;
    // World-space bounds of the shape.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("isTrigger", isTrigger_);
    }

    // Physics-world side.
    ColliderMotion Motion() const;
    virtual bool IsCharacterController() const { return false; }
    // Shape centre in local space (unscaled).
    virtual Vector3 LocalCenter() const = 0;
    virtual std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const = 0;
    // The collider's pose in the world: its transform's position and rotation, moved by the scaled centre.
    void WorldPose(Vector3& position, Quaternion& rotation) const;
    btRigidBody* Native() const { return native_.get(); }
    btCollisionShape* Shape() const { return shape_.get(); }
    void RebuildShape();
    Rigidbody* body_ = nullptr;  // the Rigidbody driving this collider, when bound
    bool primary_ = false;       // this collider's native object is the body's simulated one
    bool carried_ = false;       // a parent has a Rigidbody or CharacterController
    bool inWorld_ = false;
    uint64_t syncedVersion_ = 0;
    int syncedLayer_ = 0;
    Vector3 syncedScale_{1, 1, 1};

protected:
    // Call when the shape's size changes.
    void ShapeChanged();

private:
    bool isTrigger_ = false;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btRigidBody> native_;
};

}  // namespace platform
