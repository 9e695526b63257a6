#include "platform/physics/CharacterController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A cast stops this close to a touch, and gives up after this many advances, as Bullet's does.
constexpr btScalar kTouch = 0.001f;
constexpr int kMaxAdvances = 64;

// A capsule shape standing along y, or null.
const btCapsuleShape* UprightCapsule(const btCollisionShape* shape) {
    if (!shape || shape->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return nullptr;
    const auto* capsule = static_cast<const btCapsuleShape*>(shape);
    return capsule->getUpAxis() == 1 ? capsule : nullptr;
}

// The nearest solid the capsule would meet, skipping surfaces it moves away from.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    const Collider* self;
    const PhysicsWorld& world;
    btVector3 direction;
    btVector3 motion;
    btVector3 startMin, startMax;  // the capsule's bounds where the sweep starts
    btScalar selfRadius;           // negative when the swept shape is no upright capsule
    btScalar selfHalfHeight;       // of its straight part
    SweepCallback(const Collider* s, const PhysicsWorld& w, const btVector3& from, const btVector3& to,
                  const btVector3& fromMin, const btVector3& fromMax, const btCapsuleShape* upright)
        : ClosestConvexResultCallback(from, to),
          self(s),
          world(w),
          direction((to - from).normalized()),
          motion(to - from),
          startMin(fromMin),
          startMax(fromMax),
          selfRadius(upright ? upright->getRadius() : -1),
          selfHalfHeight(upright ? upright->getHalfHeight() : 0) {}

    // Wholly behind the capsule on an axis it does not move back along: never met, whatever the shapes.
    bool Behind(const btCollisionObject* o) const {
        btVector3 min, max;
        o->getCollisionShape()->getAabb(o->getWorldTransform(), min, max);
        for (int k = 0; k < 3; ++k) {
            if (motion[k] >= 0 && max[k] < startMin[k]) return true;
            if (motion[k] <= 0 && min[k] > startMax[k]) return true;
        }
        return false;
    }

    // An upright capsule cast against a box turned about the vertical only, or another upright capsule: Bullet's
    // advance, each step the distance over the approach speed, on the exact distance instead of its general convex
    // solver. The other is a core (the box, or the other capsule's axis) grown by its radius; the distance between
    // the axis and the core is that from the axis's middle to the core stretched by half the axis. False when Bullet
    // must take it: another shape, or the axis starting inside the core, for its penetration solver.
    bool CastInClosedForm(const btCollisionObject* o) {
        if (selfRadius < 0) return false;
        const btCollisionShape* shape = o->getCollisionShape();
        const btTransform& pose = o->getWorldTransform();
        const btMatrix3x3& basis = pose.getBasis();
        if (basis[1][1] < 1 - 1e-6f) return false;
        btVector3 core;
        btScalar reach = selfRadius;
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            core = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        } else if (const btCapsuleShape* capsule = UprightCapsule(shape)) {
            core = btVector3(0, capsule->getHalfHeight(), 0);
            reach += capsule->getRadius();
        } else {
            return false;
        }
        const btVector3 stretched(core.x(), core.y() + selfHalfHeight, core.z());
        const btVector3 from = (m_convexFromWorld - pose.getOrigin()) * basis;
        const btVector3 along = motion * basis;
        auto nearest = [&](const btVector3& p) {
            return btVector3(std::clamp(p.x(), -stretched.x(), stretched.x()),
                             std::clamp(p.y(), -stretched.y(), stretched.y()),
                             std::clamp(p.z(), -stretched.z(), stretched.z()));
        };
        btScalar t = 0;
        btVector3 p = from, q = nearest(p);
        btScalar distance = (p - q).length();
        btVector3 normal;
        for (int i = 0;; ++i) {
            if (distance < 1e-6f) return false;
            normal = (p - q) / distance;
            const btScalar approach = -along.dot(normal);
            if (approach <= SIMD_EPSILON) return true;  // moving away or along: never met
            if (distance - reach <= kTouch) break;
            if (i == kMaxAdvances) return true;
            t += (distance - reach) / approach;
            if (t > 1) return true;
            p = from + along * t;
            q = nearest(p);
            distance = (p - q).length();
        }
        if (t >= m_closestHitFraction) return true;
        // The touch on the other: off the core's top or bottom, or the middle of where the axis and the core overlap.
        const btScalar low = std::max(p.y() - selfHalfHeight, -core.y()),
                       high = std::min(p.y() + selfHalfHeight, core.y());
        const btScalar y = p.y() - selfHalfHeight > core.y()    ? core.y()
                           : p.y() + selfHalfHeight < -core.y() ? -core.y()
                                                                : (low + high) / 2;
        const btVector3 touch = btVector3(q.x(), y, q.z()) + normal * (reach - selfRadius);
        btCollisionWorld::LocalConvexResult hit(o, nullptr, basis * normal, pose * touch, t);
        addSingleResult(hit, true);
        return true;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* other = static_cast<Collider*>(o->getUserPointer());
        if (!other || other == self || other->isTrigger() || other->gameObject() == self->gameObject()) return false;
        if (world.GetIgnoreLayerCollision(self->gameObject()->layer(), other->gameObject()->layer())) return false;
        if (world.GetIgnoreCollision(self, other) || Behind(o)) return false;
        // Bullet asks through a const callback; the cast records its hit in this (non-const) one.
        return !const_cast<SweepCallback*>(this)->CastInClosedForm(o);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(direction) > -1e-4f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

// Extra lift over the step offset: sweeps report contact a little early, and a step exactly stepOffset high
// must still be climbed.
constexpr float kStepClearance = 0.05f;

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
    const btTransform start(btQuaternion::getIdentity(), a);
    btVector3 startMin, startMax;
    shape->getAabb(start, startMin, startMax);
    SweepCallback cb(this, w, a, b, startMin, startMax, UprightCapsule(shape));
    w.World().convexSweepTest(shape, start, btTransform(btQuaternion::getIdentity(), b), cb);
    if (!cb.hasHit()) return false;
    hit.distance = cb.m_closestHitFraction * glm::length(to - from);
    hit.normal = FromBullet(cb.m_hitNormalWorld.normalized());
    hit.point = FromBullet(cb.m_hitPointWorld);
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

bool CharacterController::TryMove(Vector3& pos, const Vector3& motion, bool allowStep, CollisionFlags& flags) {
    float feet = pos.y - (height_ * 0.5f) * std::abs(transform()->lossyScale().y);
    Vector3 horizontal(motion.x, 0, motion.z);
    bool walking = glm::length(horizontal) > 1e-6f;
    float rise = std::max(motion.y, 0.0f);
    float lift = walking && allowStep ? stepOffset + kStepClearance : 0;

    float stepTaken = 0;
    if (rise + lift > 0) {
        float before = pos.y;
        pos = SlideMove(pos, Vector3(0, rise + lift, 0), false, flags);
        stepTaken = std::max(0.0f, pos.y - before - rise);
    }
    if (walking) pos = SlideMove(pos, horizontal, true, flags);

    float drop = stepTaken + std::max(-motion.y, 0.0f);
    SweepHit hit;
    if (!Sweep(pos, pos - Vector3(0, drop + 2 * skinWidth, 0), hit)) {
        pos.y -= drop;
        return true;
    }
    // The rounded bottom can rest on the edge of a block higher than the step offset: such a step is refused.
    if (stepTaken > 0 && hit.point.y > feet + rise + stepOffset + kStepClearance) return false;
    float travel = std::max(0.0f, hit.distance - skinWidth);
    pos.y -= travel;
    flags = flags | CollisionFlags::Below;
    // Off a steep surface it slides down, unless it is landing on a step it has just climbed.
    float walkable = std::cos(glm::radians(slopeLimit));
    Vector3 left(0, -(drop - travel), 0);
    if (stepTaken == 0 && hit.normal.y < walkable && -left.y > 1e-5f)
        pos = SlideMove(pos, left - hit.normal * glm::dot(left, hit.normal), true, flags);
    return true;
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
    if (!TryMove(pos, motion, true, flags)) {
        pos = start;
        flags = CollisionFlags::None;
        TryMove(pos, motion, false, flags);
    }

    Transform* t = transform();
    uint64_t changesBefore = Transform::GlobalVersion();
    t->SetPosition(pos - LocalCenter() * t->lossyScale());
    w.Sync(this);
    w.NoteOwnMove(changesBefore);
    float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (pos - start) / dt : Vector3(0);
    flags_ = flags;
    isGrounded_ = HasFlag(flags, CollisionFlags::Below);
    return flags;
}

BLOCKYARD_REGISTER(CharacterController);

}  // namespace platform
