/*
 * Converts vectors, rotations and poses between the engine's math types and Bullet's, and finds
 * the collider stored in a Bullet object's user pointer.
 */
#pragma once
#include "platform/core/Math.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace platform {

class Collider;

// The collider a bullet object stands for (its user pointer), or null.
inline Collider* ColliderOf(const btCollisionObject* o) {
    return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

inline btVector3 ToBullet(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline btTransform ToBullet(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBullet(q), ToBullet(p));
}
inline Vector3 FromBullet(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
// The engine's constructor takes w first and Bullet's takes it last, so the argument order differs
// from the opposite overload: identity is (1, 0, 0, 0) here and (0, 0, 0, 1) there.
inline Quaternion FromBullet(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

}  // namespace platform
