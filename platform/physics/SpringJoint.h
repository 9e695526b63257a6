#pragma once
#include "platform/physics/Joint.h"

namespace platform {

// Pulls the anchors together once their distance leaves [minDistance, maxDistance] (beyond tolerance), with
// force spring × stretch, slowed by damper × the anchors' closing speed.
class SpringJoint final : public Joint {
public:
    float spring = 10;
    float damper = 0.2f;
    float minDistance = 0;
    float maxDistance = 0;
    float tolerance = 0.025f;

    template <class V>
    void Fields(V& v) {
        Joint::Fields(v);
        v("spring", spring);
        v("damper", damper);
        v("minDistance", minDistance);
        v("maxDistance", maxDistance);
        v("tolerance", tolerance);
    }

protected:
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody* b, const Vector3& pivotA,
                                                      const Vector3& pivotB) override;
    void ApplyForces(btRigidBody& a, btRigidBody* b, const Vector3& pivotA, const Vector3& pivotB, float dt) override;
};

}  // namespace platform
