/*
 * Models a spring by applying forces to the bodies directly, so MakeConstraint yields no Bullet
 * constraint.
 */
#include "platform/physics/SpringJoint.h"

#include "platform/core/Registration.h"
#include "platform/physics/BulletConvert.h"

#include <btBulletDynamicsCommon.h>

namespace platform {

std::unique_ptr<btTypedConstraint> SpringJoint::MakeConstraint(btRigidBody& /*a*/, btRigidBody* /*b*/,
                                                               const Vector3& /*pivotA*/, const Vector3& /*pivotB*/) {
    return nullptr;
}

void SpringJoint::ApplyForces(btRigidBody& a, btRigidBody* b, const Vector3& pivotA, const Vector3& pivotB,
                              float /*dt*/) {
    btVector3 worldA = a.getWorldTransform() * ToBullet(pivotA);
    // Without a second body, pivotB is already a world point.
    btVector3 worldB = b ? b->getWorldTransform() * ToBullet(pivotB) : ToBullet(pivotB);
    btVector3 d = worldB - worldA;
    float distance = d.length();
    float stretch = 0;
    // Stretch counts from the limit, not from the tolerance edge: with maxDistance 2 and tolerance
    // 0.025, distance 2.02 gives 0 and 3 gives 1. Below minDistance it is negative and pushes the
    // anchors apart.
    if (distance > maxDistance + tolerance)
        stretch = distance - maxDistance;
    else if (distance < minDistance - tolerance)
        stretch = distance - minDistance;
    // Also avoids dividing by a near-zero distance.
    if (stretch == 0 || distance < 1e-6f) return;
    btVector3 dir = d / distance;
    btVector3 relA = worldA - a.getCenterOfMassPosition();
    btVector3 velA = a.getVelocityInLocalPoint(relA);
    btVector3 velB = b ? b->getVelocityInLocalPoint(worldB - b->getCenterOfMassPosition()) : btVector3(0, 0, 0);
    // Positive when the anchors separate, which strengthens the pull; negative when they approach.
    float closing = (velB - velA).dot(dir);
    btVector3 force = dir * (spring * stretch + damper * closing);
    a.applyForce(force, relA);
    a.activate(true);
    if (b) {
        b->applyForce(-force, worldB - b->getCenterOfMassPosition());
        b->activate(true);
    }
}

BLOCKYARD_REGISTER(SpringJoint);

}  // namespace platform
