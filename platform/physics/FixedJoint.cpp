/*
 * Builds a fixed constraint whose two frames coincide at the bodies' current poses, which makes
 * their present relative pose the one it holds.
 */
#include "platform/physics/FixedJoint.h"

#include "platform/core/Registration.h"
#include "platform/physics/BulletConvert.h"

#include <btBulletDynamicsCommon.h>

namespace platform {

std::unique_ptr<btTypedConstraint> FixedJoint::MakeConstraint(btRigidBody& a, btRigidBody* b, const Vector3& pivotA,
                                                              const Vector3& /*pivotB*/) {
    btTransform frameA(btQuaternion::getIdentity(), ToBullet(pivotA));
    // The second frame is derived from this one, so pivotB is not needed; against the world, this
    // pose serves directly.
    btTransform world = a.getWorldTransform() * frameA;
    if (!b) return std::make_unique<btFixedConstraint>(a, btTypedConstraint::getFixedBody(), frameA, world);
    return std::make_unique<btFixedConstraint>(a, *b, frameA, b->getWorldTransform().inverse() * world);
}

BLOCKYARD_REGISTER(FixedJoint);

}  // namespace platform
