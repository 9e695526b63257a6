/*
 * Keeps a Bullet constraint matched to the bodies it joins. Enabling just registers the joint;
 * Step then builds the constraint when there is none yet or a native body has changed, and
 * destroys the joint once Bullet has disabled the constraint. Release undoes a build, so the next
 * Step with usable bodies starts afresh.
 */
#include "platform/physics/Joint.h"

#include "platform/core/Engine.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace platform {

Joint::Joint() = default;

Joint::~Joint() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveJoint(this);
}

void Joint::OnEnable() {
    PhysicsWorld::Get().AddJoint(this);
}

void Joint::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveJoint(this);
}

void Joint::Release(btDiscreteDynamicsWorld* world) {
    if (constraint_ && !world)
        if (PhysicsWorld* w = PhysicsWorld::Find()) world = &w->World();
    // Bullet holds a raw pointer to the constraint, so it must leave the world before reset frees
    // it.
    if (constraint_ && world) world->removeConstraint(constraint_.get());
    constraint_.reset();
    built_ = false;
    builtA_ = builtB_ = nullptr;
}

bool Joint::Prepare(btRigidBody*& a, btRigidBody*& b) {
    Rigidbody* own = GetComponent<Rigidbody>();
    a = own && own->enabledState_ ? own->Native() : nullptr;
    b = nullptr;
    if (!a) return false;
    if (Rigidbody* other = connectedBody.Get()) {
        b = other->enabledState_ ? other->Native() : nullptr;
        // A connected body that is disabled fails here, while an unset one succeeds with b null,
        // meaning the joint is tied to the world.
        if (!b) return false;
    }
    return true;
}

void Joint::Step(float dt) {
    btRigidBody *a, *b;
    if (!Prepare(a, b)) {
        Release();
        return;
    }
    if (!built_ || a != builtA_ || b != builtB_) {
        Release();
        Vector3 anchorWorld = transform()->TransformPoint(anchor);
        // Pivots are stored in the native body's space, whose origin and scale can differ from the
        // transform's, so the anchor goes through world space.
        pivotA_ = FromBullet(a->getWorldTransform().inverse() * ToBullet(anchorWorld));
        Vector3 target = anchorWorld;
        Rigidbody* other = connectedBody.Get();
        if (autoConfigureConnectedAnchor)
            connectedAnchor = other ? other->transform()->InverseTransformPoint(anchorWorld) : anchorWorld;
        else
            target = other ? other->transform()->TransformPoint(connectedAnchor) : connectedAnchor;
        pivotB_ = b ? FromBullet(b->getWorldTransform().inverse() * ToBullet(target)) : target;
        constraint_ = MakeConstraint(*a, b, pivotA_, pivotB_);
        if (constraint_) {
            // Bullet compares impulses, so the force is multiplied by the step time: 100 at a step
            // of 0.02 gives a threshold of 2. An infinite force keeps Bullet's default.
            if (std::isfinite(breakForce)) constraint_->setBreakingImpulseThreshold(breakForce * dt);
            PhysicsWorld::Get().World().addConstraint(constraint_.get(), !enableCollision);
        }
        builtA_ = a;
        builtB_ = b;
        // Set even when MakeConstraint returned null, so such a joint is not rebuilt on the next
        // step and still reaches ApplyForces.
        built_ = true;
    }
    // Bullet disables a constraint whose impulse passes the threshold, which is how a break shows
    // up here.
    if (constraint_ && !constraint_->isEnabled()) {
        Release();
        Destroy(this);
        return;
    }
    ApplyForces(*a, b, pivotA_, pivotB_, dt);
}

}  // namespace platform
