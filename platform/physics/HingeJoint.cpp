/*
 * Builds a hinge by taking the joint's local axis to world space and from there into the space of
 * the bodies it joins.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletConvert.h"

#include <btBulletDynamicsCommon.h>

namespace platform {

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(btRigidBody& a, btRigidBody* b, const Vector3& pivotA,
                                                              const Vector3& pivotB) {
    // A near-zero axis cannot be normalized, so it falls back to the right vector.
    Vector3 along = glm::length(axis) > 1e-6f ? glm::normalize(axis) : Vectors::right;
    btVector3 axisWorld = ToBullet(transform()->TransformDirection(along));
    // The basis is a pure rotation, so its transpose is its inverse and takes the world axis into
    // the body's space.
    btVector3 axisA = a.getWorldTransform().getBasis().transpose() * axisWorld;
    if (!b) return std::make_unique<btHingeConstraint>(a, ToBullet(pivotA), axisA);
    btVector3 axisB = b->getWorldTransform().getBasis().transpose() * axisWorld;
    return std::make_unique<btHingeConstraint>(a, *b, ToBullet(pivotA), ToBullet(pivotB), axisA, axisB);
}

BLOCKYARD_REGISTER(HingeJoint);

}  // namespace platform
