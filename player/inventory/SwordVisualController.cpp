/*
 * Moves the sword model between its anchors by changing its parent, which is also how InHand tells
 * where it is.
 */
#include "player/inventory/SwordVisualController.h"

#include "platform/core/Registration.h"
#include "platform/core/Transform.h"

BLOCKYARD_REGISTER(SwordVisualController);

bool SwordVisualController::InHand() const {
    return sword && handAnchor && sword->parent() == handAnchor.Get();
}

void SwordVisualController::MoveTo(platform::Transform* anchor) {
    if (!sword || !anchor || sword->parent() == anchor) return;
    // The world pose is not preserved; the local position and rotation are then zeroed so the
    // sword sits exactly on the anchor.
    sword->SetParent(anchor, false);
    sword->SetLocalPosition(platform::Vector3(0));
    sword->SetLocalRotation(platform::IdentityRotation());
}
