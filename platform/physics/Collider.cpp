/*
 * Gives a collider one native Bullet body for its whole life and a shape that is rebuilt to match
 * the transform's scale. Enabling adds it to the physics world and disabling removes it, while
 * inWorld_ tells the other methods whether the world must hear of a change. Teardown uses Find
 * rather than Get and does nothing when no world is found.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

namespace platform {

Collider::Collider() {
    // Mass 0 makes the body static to Bullet at first; it has no shape until RebuildShape sets
    // one.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, nullptr);
    native_ = std::make_unique<btRigidBody>(info);
    native_->setUserPointer(this);
}

Collider::~Collider() {
    if (inWorld_)
        if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveCollider(this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    if (!inWorld_) {
        isTrigger_ = trigger;
        return;
    }
    // The flag flips while the collider is out of the world, so removal sees the old value and
    // adding sees the new one.
    PhysicsWorld& w = PhysicsWorld::Get();
    w.RemoveCollider(this);
    isTrigger_ = trigger;
    w.AddCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (body_ || !carried_) return body_;
    // A parent CharacterController also sets carried_, so this search can find no body and the
    // result is then null.
    Rigidbody* parentBody = GetComponentInParent<Rigidbody>();
    return parentBody && parentBody->enabledState_ ? parentBody : nullptr;
}

ColliderMotion Collider::Motion() const {
    if (IsCharacterController()) return ColliderMotion::Kinematic;
    if (!body_) return carried_ ? ColliderMotion::Kinematic : ColliderMotion::Static;
    // Of a dynamic body's colliders, the primary one is simulated; the others report Kinematic.
    if (primary_ && !body_->isKinematic()) return ColliderMotion::Dynamic;
    return ColliderMotion::Kinematic;
}

void Collider::WorldPose(Vector3& position, Quaternion& rotation) const {
    Transform* t = transform();
    rotation = IsCharacterController() ? IdentityRotation() : t->rotation();
    // The centre is scaled before it is turned: (0, 1, 0) at scale 2, turned 90 degrees about z,
    // moves the position by (-2, 0, 0).
    position = t->position() + rotation * (LocalCenter() * t->lossyScale());
}

Bounds Collider::bounds() const {
    Bounds b;
    if (!gameObject_) return b;
    Vector3 p;
    Quaternion q;
    WorldPose(p, q);
    std::unique_ptr<btCollisionShape> temp;
    btCollisionShape* shape = shape_.get();
    if (!shape) {
        // With no built shape, a temporary one at the current scale is measured; temp keeps it
        // alive until the return.
        temp = MakeShape(transform()->lossyScale());
        shape = temp.get();
    }
    btVector3 lo, hi;
    shape->getAabb(ToBullet(p, q), lo, hi);
    b.SetMinMax(FromBullet(lo), FromBullet(hi));
    return b;
}

void Collider::RebuildShape() {
    syncedScale_ = transform()->lossyScale();
    auto shape = MakeShape(syncedScale_);
    // The native body gets the new shape before the assignment below frees the old one, so it is
    // not left pointing at freed memory.
    native_->setCollisionShape(shape.get());
    shape_ = std::move(shape);
}

void Collider::ShapeChanged() {
    if (inWorld_) PhysicsWorld::Get().RefreshCollider(this);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().AddCollider(this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveCollider(this);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->ForgetIgnores(this);
}

}  // namespace platform
