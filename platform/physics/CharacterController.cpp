#include "platform/physics/CharacterController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace platform {
namespace {

// The nearest solid the capsule would meet, skipping surfaces it moves away from.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    const Collider* self;
    const PhysicsWorld& world;
    btVector3 direction;
    SweepCallback(const Collider* s, const PhysicsWorld& w, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(s), world(w), direction((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* other = static_cast<Collider*>(o->getUserPointer());
        if (!other || other == self || other->isTrigger() || other->gameObject() == self->gameObject()) return false;
        if (world.GetIgnoreLayerCollision(self->gameObject()->layer(), other->gameObject()->layer())) return false;
        return !world.GetIgnoreCollision(self, other);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(direction) > -1e-4f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

CollisionFlags Classify(const Vector3& normal) {
    if (normal.y > 0.5f) return CollisionFlags::Below;
    if (normal.y < -0.5f) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

}  // namespace

void CharacterController::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void CharacterController::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CharacterController::SetHeight(float h) {
    height_ = h;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(const Vector3& scale) const {
    return MakeCapsuleShape(radius_, height_, 1, scale);
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    isGrounded_ = false;
}

bool CharacterController::Sweep(const Vector3& from, const Vector3& to, SweepHit& hit) const {
    auto* shape = static_cast<btConvexShape*>(Shape());
    if (!shape || glm::length(to - from) < 1e-7f) return false;
    PhysicsWorld& w = PhysicsWorld::Get();
    btVector3 a = ToBullet(from), b = ToBullet(to);
    SweepCallback cb(this, w, a, b);
    w.World().convexSweepTest(shape, btTransform(btQuaternion::getIdentity(), a),
                              btTransform(btQuaternion::getIdentity(), b), cb);
    if (!cb.hasHit()) return false;
    hit.distance = cb.m_closestHitFraction * glm::length(to - from);
    hit.normal = FromBullet(cb.m_hitNormalWorld.normalized());
    return true;
}

Vector3 CharacterController::SlideMove(Vector3 position, Vector3 motion, bool slide, CollisionFlags& flags) {
    float walkable = std::cos(glm::radians(slopeLimit));
    for (int i = 0; i < 4; ++i) {
        float length = glm::length(motion);
        if (length < 1e-6f) break;
        Vector3 dir = motion / length;
        SweepHit hit;
        if (!Sweep(position, position + motion, hit)) {
            position += motion;
            break;
        }
        float travel = std::max(0.0f, hit.distance - skinWidth);
        position += dir * travel;
        flags = flags | Classify(hit.normal);
        if (!slide) break;
        Vector3 left = dir * (length - travel);
        Vector3 n = hit.normal;
        if (n.y < walkable) {  // too steep to walk up: slide along it as a wall
            n.y = 0;
            if (glm::length(n) < 1e-6f) break;
            n = glm::normalize(n);
        }
        motion = left - n * glm::dot(left, n);
    }
    return position;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!isActiveAndEnabled()) {
        Log::Warning("CharacterController.Move called on inactive controller");
        return CollisionFlags::None;
    }
    PhysicsWorld& w = PhysicsWorld::Get();
    w.SyncTransforms();
    Vector3 start;
    Quaternion unused;
    WorldPose(start, unused);
    Vector3 pos = start;
    CollisionFlags flags = CollisionFlags::None;
    Vector3 horizontal(motion.x, 0, motion.z);
    bool walking = glm::length(horizontal) > 1e-6f;
    float rise = std::max(motion.y, 0.0f);
    float lift = walking ? stepOffset + skinWidth : 0;

    float stepTaken = 0;
    if (rise + lift > 0) {
        float before = pos.y;
        pos = SlideMove(pos, Vector3(0, rise + lift, 0), false, flags);
        stepTaken = std::max(0.0f, pos.y - before - rise);
    }
    if (walking) pos = SlideMove(pos, horizontal, true, flags);

    float drop = stepTaken + std::max(-motion.y, 0.0f);
    float probe = drop + 2 * skinWidth;
    SweepHit hit;
    if (Sweep(pos, pos - Vector3(0, probe, 0), hit)) {
        float travel = std::max(0.0f, hit.distance - skinWidth);
        pos.y -= travel;
        flags = flags | Classify(hit.normal);
        float walkable = std::cos(glm::radians(slopeLimit));
        float left = drop - travel;
        if (hit.normal.y < walkable && left > 1e-5f)
            pos = SlideMove(pos, Vector3(0, -left, 0) - hit.normal * glm::dot(Vector3(0, -left, 0), hit.normal), true,
                            flags);
    } else {
        pos.y -= drop;
    }

    Transform* t = transform();
    t->SetPosition(pos - LocalCenter() * t->lossyScale());
    w.Sync(this);
    float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (pos - start) / dt : Vector3(0);
    flags_ = flags;
    isGrounded_ = HasFlag(flags, CollisionFlags::Below);
    return flags;
}

BLOCKYARD_REGISTER(CharacterController);

}  // namespace platform
