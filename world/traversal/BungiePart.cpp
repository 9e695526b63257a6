/*
 * Gives the ride the points and rotation of one end, and passes units that meet its trigger to the
 * controller's MakeCollisionLogic. Missing points fall back in a chain: climb-off and pulley exit
 * to the finish, the finish to the start, the start to the part itself.
 */
#include "world/traversal/BungiePart.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "player/units/UnitMovementStatesController.h"
#include "world/traversal/BungieController.h"

BLOCKYARD_REGISTER(BungiePart);

using platform::Transform;

Transform* BungiePart::LineAttachmentPoint() const {
    return lineAttachmentPoint ? lineAttachmentPoint.Get() : transform();
}

Transform* BungiePart::StartTransform() const {
    return startTransform ? startTransform.Get() : transform();
}

Transform* BungiePart::FinishTransform() const {
    return finishTransform ? finishTransform.Get() : StartTransform();
}

Transform* BungiePart::ClimbOffPosition() const {
    return climbOffPosition ? climbOffPosition.Get() : FinishTransform();
}

Transform* BungiePart::RolledExit() const {
    return RolledExitTransform ? RolledExitTransform.Get() : FinishTransform();
}

platform::Quaternion BungiePart::GetQuaternion() const {
    const platform::Quaternion own = transform()->rotation();
    if (!inverse) return own;
    // Built from the reversed forward axis and world up, so a part facing +Z gives a rotation
    // facing -Z.
    return platform::LookRotation(own * platform::Vector3(0, 0, -1), platform::Vector3(0, 1, 0));
}

void BungiePart::Start() {
    if (rudiment) platform::Destroy(rudiment.Get());
    if (!use) SetEnabled(false);
}

void BungiePart::OnTriggerEnter(platform::Collider* other) {
    // Testing use here as well covers a trigger that arrives before Start has disabled the part.
    if (!use || !isActiveAndEnabled() || !bungie || !other) return;
    auto* states = other->gameObject()->GetComponent<UnitMovementStatesController>();
    if (!states || !states->AllowBungie()) return;
    bungie->MakeCollisionLogic(other, this);
}
