/*
 * Answers ray and sphere queries and passes collision settings on to the current engine's
 * PhysicsWorld, which holds the state. The raycasts share one path: CastAll syncs transforms, runs
 * a Bullet ray test and sorts the hits by distance, and each caller then takes the first hit, the
 * first one its filter accepts, or the whole list. OverlapSphere syncs as well, but runs a contact
 * test with a temporary probe. Both kinds of query drop unwanted layers and triggers in
 * needsCollision, before any exact shape test.
 */
#include "platform/physics/Physics.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace platform {
namespace {

// Rays longer than this are cut (float precision).
constexpr float kLongestRay = 100000;

// The mask has one bit per layer, so layer 3 is tested against the value 8. The & 31 keeps the
// shift within the 32 bits of the mask. A null collider, from a native object that has none, is
// never wanted.
bool Wanted(const Collider* c, int layerMask, bool triggers) {
    if (!c) return false;
    if (!(layerMask & (1 << (c->gameObject()->layer() & 31)))) return false;
    return triggers || !c->isTrigger();
}

// UseGlobal is resolved at the time of the query, so a changed setting takes effect with the next
// call. Ignore ends up false through the last comparison.
bool HitTriggers(QueryTriggerInteraction q) {
    if (q == QueryTriggerInteraction::UseGlobal) return PhysicsWorld::Get().queriesHitTriggers;
    return q == QueryTriggerInteraction::Collide;
}

struct AllRayHits : btCollisionWorld::RayResultCallback {
    int mask;
    bool triggers;
    btVector3 from, to;
    float length;
    std::vector<RaycastHit> hits;
    AllRayHits(int m, bool t, const btVector3& f, const btVector3& e, float l)
        : mask(m), triggers(t), from(f), to(e), length(l) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Wanted(ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), mask, triggers);
    }
    // Returning the untouched m_closestHitFraction keeps Bullet from shortening the ray, so
    // colliders behind this one are reported too. Returning the hit fraction instead would leave a
    // list cut off at whichever hits came first.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction <= 0) return m_closestHitFraction;  // starts inside this collider
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit;
        // The fraction runs from 0 to 1 along the cut ray: 0.25 on a ray of length 40 is a hit at
        // distance 10.
        hit.point = FromBullet(from.lerp(to, r.m_hitFraction));
        hit.normal = FromBullet(n.normalized());
        hit.distance = r.m_hitFraction * length;
        hit.collider = ColliderOf(r.m_collisionObject);
        hits.push_back(hit);
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }
};

std::vector<RaycastHit> CastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.SyncTransforms();
    float length = std::min(maxDistance, kLongestRay);
    // Written as a negated test so that a NaN distance is refused along with zero and negative
    // ones. A direction of almost no length gives the ray no end point to aim at.
    if (!(length > 0) || glm::length(ray.direction) < 1e-6f) return {};
    btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.GetPoint(length));
    AllRayHits cb(layerMask, HitTriggers(q), from, to, length);
    w.World().rayTest(from, to, cb);
    // Bullet reports hits in the order of its own tree, not by distance. The stable sort leaves
    // hits at equal distance in the order they were reported.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A member of a local is not moved implicitly on return, so without the move the list would be
    // copied.
    return std::move(cb.hits);
}

}  // namespace

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}

void Physics::SetGravity(const Vector3& g) {
    PhysicsWorld::Get().SetGravity(g);
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Get().queriesHitTriggers = hit;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Get().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    PhysicsWorld::Get().IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    return PhysicsWorld::Get().GetIgnoreCollision(a, b);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits = CastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    // The hit is written on success alone; after a false result the caller's value is unchanged.
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return CastAll(ray, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::RaycastNearest(const Ray& ray, const HitFilter& skip, float maxDistance,
                                                  int layerMask, QueryTriggerInteraction triggers) {
    // The filter is asked nearest first and no further than the first hit it lets through. An
    // empty filter accepts the nearest hit.
    for (const RaycastHit& hit : CastAll(ray, maxDistance, layerMask, triggers))
        if (!skip || !skip(hit)) return hit;
    return std::nullopt;
}

std::optional<RaycastHit> Physics::Pick(const Ray& cameraRay, int layerMask, const HitFilter& skip) {
    // CastAll still cuts the infinite distance down to kLongestRay.
    return RaycastNearest(cameraRay, skip, Infinity, layerMask, QueryTriggerInteraction::UseGlobal);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.SyncTransforms();
    // A negative radius counts as zero, which leaves a point probe.
    btSphereShape sphere(std::max(radius, 0.0f));
    // The probe lives on the stack and is never added to the world; contactTest needs no more than
    // its shape and pose.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));

    struct Collect : btCollisionWorld::ContactResultCallback {
        int mask;
        bool triggers;
        const btCollisionObject* probe;
        std::vector<Collider*> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return Wanted(ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), mask, triggers);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            // A positive distance is a gap between the surfaces; exactly zero is a touch and
            // counts.
            if (cp.getDistance() > 0) return 0;
            // The probe can be on either side of the reported pair.
            const btCollisionObject* other =
                w0->getCollisionObject() == probe ? w1->getCollisionObject() : w0->getCollisionObject();
            Collider* c = ColliderOf(other);
            // One collider can report several contact points, so it is looked up before being
            // added.
            if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
            return 0;
        }
    } cb;
    cb.mask = layerMask;
    cb.triggers = HitTriggers(triggers);
    cb.probe = &probe;
    w.World().contactTest(&probe, cb);
    return std::move(cb.found);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms();
}

}  // namespace platform
