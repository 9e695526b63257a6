/*
 * Answers object, transform and body lookups on collision and raycast results through the collider
 * they hold, or gives null when there is none.
 */
#include "platform/physics/Collision.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

GameObject* Collision::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    return collider ? collider->transform() : nullptr;
}

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    // Resolved when called, so it gives the collider's current body, which may differ from that at
    // the hit.
    return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace platform
