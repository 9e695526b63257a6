/*
 * Result record of a physics query; collider stays null until a hit is written into it.
 */
#pragma once
#include "platform/core/Math.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0};
    Vector3 normal{0, 1, 0};
    float distance = 0;
    Collider* collider = nullptr;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace platform
