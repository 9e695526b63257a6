#pragma once
#include "platform/physics/Joint.h"

namespace platform {

// Holds the two bodies in the pose they had when the joint was made.
class FixedJoint final : public Joint {
protected:
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody* b, const Vector3& pivotA,
                                                      const Vector3& pivotB) override;
};

}  // namespace platform
