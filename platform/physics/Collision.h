#pragma once
#include "platform/core/Math.h"

#include <vector>

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point{0};
    Vector3 normal{0, 1, 0};  // points toward the receiving collider
    float separation = 0;
};

// What a collision enter reports to one side: the other collider and where they touch.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    Vector3 relativeVelocity{0};     // the other's velocity minus the receiver's
    std::vector<ContactPoint> contacts;

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace platform
