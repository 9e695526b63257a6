#pragma once
#include "platform/physics/Joint.h"

namespace platform {

// Lets the body turn about axis (local to its object) through the anchor.
class HingeJoint final : public Joint {
protected:
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody* b, const Vector3& pivotA,
                                                      const Vector3& pivotB) override;
};

}  // namespace platform
