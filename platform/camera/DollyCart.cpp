/*
 * Keeps its object placed on a dolly path. Start, Update, SetPath and SetPosition all end in
 * Apply, which corrects the position, then sets the transform from the path's point and tangent.
 * Without a path the object stays where it is.
 */
#include "platform/camera/DollyCart.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"

namespace platform {

BLOCKYARD_REGISTER(DollyCart);

void DollyCart::SetPath(DollyPath* p) {
    path = p;
    Apply();
}

void DollyCart::SetPosition(float p) {
    position = p;
    Apply();
}

float DollyCart::PathLength() const {
    DollyPath* p = path.Get();
    if (!p) return 0;
    switch (positionUnits) {
        case PathUnits::Distance:
            return p->PathLength();
        case PathUnits::Normalized:
            return 1;
        case PathUnits::PathUnits:
            return p->FromPathUnits(1e9f, PathUnits::PathUnits);
    }
    return 0;
}

void DollyCart::Start() {
    Apply();
}

void DollyCart::Update() {
    // A cart with no speed does not rewrite its transform each frame.
    if (speed != 0 && path) {
        position += speed * Time::deltaTime();
        Apply();
    }
}

void DollyCart::Apply() {
    DollyPath* p = path.Get();
    if (!p) return;
    // The corrected value is stored back, so it cannot grow without limit: on a loop of length 10,
    // 10.5 becomes 0.5.
    position = p->Standardize(position, positionUnits);
    Vector3 tangent = p->EvaluateTangent(position, positionUnits);
    // A tangent of almost no length gives no direction to face, so the present rotation is kept.
    Quaternion rotation = glm::length(tangent) > 1e-5f ? LookRotation(tangent) : transform()->rotation();
    transform()->SetPositionAndRotation(p->EvaluatePosition(position, positionUnits), rotation);
}

}  // namespace platform
