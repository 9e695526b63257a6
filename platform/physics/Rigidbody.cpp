/*
 * Bridges a component's mass, drag, gravity and kinematic settings to a Bullet body. Native()
 * picks that body: the primary collider's if there is one, otherwise the component's own small
 * sphere while it is in the world, otherwise null. Velocities are also cached in the component, so
 * reads and writes still work while no native body exists. Enabling and disabling enter and leave
 * the PhysicsWorld, and a changed setting goes back through RebindObject.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace platform {

Rigidbody::Rigidbody() {
    // Bullet keeps a raw pointer to the shape, so ownShape_ must outlive own_; the header declares
    // it first, hence it is destroyed last.
    ownShape_ = std::make_unique<btSphereShape>(0.1f);
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, ownShape_.get());
    own_ = std::make_unique<btRigidBody>(info);
}

Rigidbody::~Rigidbody() {
    // Find() rather than Get(), so that teardown never creates a world just to leave it.
    if (ownInWorld_ || primary_)
        if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveBody(this);
}

btRigidBody* Rigidbody::Native() const {
    if (primary_) return primary_->Native();
    return ownInWorld_ ? own_.get() : nullptr;
}

void Rigidbody::ApplySettings(btRigidBody& native) const {
    // Both flags are cleared first, so a body switched from kinematic to dynamic keeps no stale
    // one.
    int flags =
        native.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (isKinematic_) {
        native.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        // Bullet takes a mass of 0 as immovable, so a dynamic body gets a tiny floor instead.
        float m = std::max(mass_, 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (native.getCollisionShape()) native.getCollisionShape()->calculateLocalInertia(m, inertia);
        native.setMassProps(m, inertia);
    }
    native.setCollisionFlags(flags);
    // Bullet keeps (1 - damping) of the speed per second; drag takes exp(-drag) of it.
    native.setDamping(1 - std::exp(-std::max(0.0f, drag_)), 1 - std::exp(-std::max(0.0f, angularDrag_)));
    if (useGravity_) {
        native.setFlags(native.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        native.setGravity(ToBullet(PhysicsWorld::Get().gravity()));
    } else {
        // The flag keeps Bullet from putting the world's gravity back when the body is added or
        // the world's gravity changes.
        native.setFlags(native.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        native.setGravity(btVector3(0, 0, 0));
    }
    // setMassProps changes only the local inertia; this derives the world-space tensor from it and
    // the current rotation.
    native.updateInertiaTensor();
}

void Rigidbody::SettingsChanged() {
    if (enabledState_) PhysicsWorld::Get().RebindObject(gameObject());
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    SettingsChanged();
}

Vector3 Rigidbody::velocity() const {
    btRigidBody* n = Native();
    return n ? FromBullet(n->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    velocity_ = v;
    if (btRigidBody* n = Native()) {
        n->setLinearVelocity(ToBullet(v));
        // A sleeping body would not move on its new velocity until something woke it.
        n->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    btRigidBody* n = Native();
    return n ? FromBullet(n->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    angularVelocity_ = w;
    if (btRigidBody* n = Native()) {
        n->setAngularVelocity(ToBullet(w));
        n->activate(true);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody* n = Native();
    float m = std::max(mass_, 1e-4f);
    // With no native body there is no step to integrate a force, so Force and Acceleration are
    // dropped. An impulse of 6 on mass 2 adds 3 to the cached velocity.
    if (!n) {
        if (mode == ForceMode::Impulse) velocity_ += force / m;
        if (mode == ForceMode::VelocityChange) velocity_ += force;
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            n->applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass, so multiplying by it first leaves a plain acceleration.
            n->applyCentralForce(ToBullet(force * m));
            break;
        case ForceMode::Impulse:
            n->applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            n->setLinearVelocity(n->getLinearVelocity() + ToBullet(force));
            break;
    }
    n->activate(true);
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}

void Rigidbody::MovePosition(const Vector3& position) {
    transform()->SetPosition(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    transform()->SetRotation(rotation);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(this);
}

void Rigidbody::OnDisable() {
    // Both velocities are read before RemoveBody, while Native() can still reach the simulated
    // body.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveBody(this);
}

BLOCKYARD_REGISTER(Rigidbody);

}  // namespace platform
