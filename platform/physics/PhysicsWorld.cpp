/*
 * Keeps a Bullet world in step with the scene's colliders, bodies and joints, and turns its
 * contacts into component callbacks. A Rigidbody is simulated through the native of one primary
 * collider, or through its own native when its object has no collider; RebindObject makes that
 * choice whenever either side changes. Changes that affect which pairs may meet take the collider
 * out and put it back, so that Bullet asks CanMeet afresh. OnFixedStep pushes transforms in,
 * steps, writes poses back, then compares the touching pairs with those of the step before and
 * delivers the differences.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace platform {
namespace {

// The smaller id goes first, so (7, 3) and (3, 7) both become (3, 7) and an ignored pair is found
// whichever way round it is asked for.
std::pair<uint64_t, uint64_t> IdPair(const Collider* a, const Collider* b) {
    uint64_t x = a->InstanceId(), y = b->InstanceId();
    return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
}

// Bullet asks this when the bounds of two objects begin to overlap and then keeps the pair. A
// later change of rule goes unnoticed until one of the two re-enters the broadphase. An object
// without a collider, such as a body's own native, is refused here.
struct MeetFilter : btOverlapFilterCallback {
    const PhysicsWorld* world;
    explicit MeetFilter(const PhysicsWorld* w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        Collider* a = ColliderOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        Collider* b = ColliderOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        return a && b && world->CanMeet(a, b);
    }
};

// Delivers a callback to every component of the object; components destroyed on the way are skipped.
template <class F>
void ToComponents(GameObject* go, F&& call) {
    if (!go) return;
    // The targets are gathered before the first call because a callback may add or destroy
    // components, which would upset a walk over the live list.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (!c->IsTransform() && !c->destroyPending_) targets.emplace_back(c.get());
    for (auto& r : targets)
        if (Component* c = r.Get(); c && !c->destroyPending_) call(c);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ =
        std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    filter_ = std::make_unique<MeetFilter>(this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Bullet now refreshes the bounds of active objects alone, so code that moves a native between
    // steps has to call updateSingleAabb, as SyncCollider and SyncBody do.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(ToBullet(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // Constraints point at the natives, so they go before the bodies. The world is passed in so
    // that Release need not look it up through an engine that may be shutting down.
    for (Joint* j : joints_)
        j->Release(world_.get());
    for (Collider* c : colliders_) {
        world_->removeRigidBody(c->Native());
        // With the flag cleared, a later RemoveCollider or RefreshCollider for this collider
        // returns at once.
        c->inWorld_ = false;
    }
    for (Rigidbody* b : bodies_) {
        if (b->ownInWorld_) world_->removeRigidBody(b->OwnNative());
        b->ownInWorld_ = false;
        b->primary_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Get() {
    return Engine::Current().GetOrAddSystem<PhysicsWorld>();
}

// Gives null when there is no current engine, whereas Get needs one and adds the system on first
// use.
PhysicsWorld* PhysicsWorld::Find() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetSystem<PhysicsWorld>() : nullptr;
}

// ---- membership ----

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->inWorld_) return;
    colliders_.push_back(c);
    c->inWorld_ = true;
    c->RebuildShape();
    // The collider is already in colliders_, so the rebind sees it. It stays unbound if its
    // Rigidbody is not in bodies_ or if it is a character controller, and is then inserted
    // directly below.
    if (c->gameObject()->GetComponent<Rigidbody>()) RebindObject(c->gameObject());
    if (!c->body_) Insert(c);  // a bound collider was inserted by the rebind
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    if (!c->inWorld_) return;
    Extract(c);
    c->inWorld_ = false;
    std::erase(colliders_, c);
    // The overlaps are keyed by raw pointers, which must not outlive the collider. A pair dropped
    // here gives no exit event.
    std::erase_if(overlaps_, [c](const auto& kv) { return kv.first.a == c || kv.first.b == c; });
    if (c->body_) {
        c->body_ = nullptr;
        c->primary_ = false;
        // The collider has left colliders_ by now, so the rebind cannot choose it as primary
        // again.
        if (GameObject* go = c->gameObject()) RebindObject(go);
    }
}

// Leaving and re-entering the world drops the pairs Bullet holds for this collider and has them
// filtered anew.
void PhysicsWorld::RefreshCollider(Collider* c) {
    if (!c->inWorld_) return;
    Extract(c);
    c->RebuildShape();
    Configure(c);
    Insert(c);
}

void PhysicsWorld::ForgetIgnores(const Collider* c) {
    uint64_t id = c->InstanceId();
    std::erase_if(ignoredPairs_, [id](const auto& p) { return p.first == id || p.second == id; });
}

void PhysicsWorld::Insert(Collider* c) {
    btRigidBody* o = c->Native();
    // A broadphase handle means the native is already in the world, so a second Insert does
    // nothing.
    if (o->getBroadphaseHandle()) return;
    Configure(c);
    // The pose is set before the native is added, so its first bounds are right. Forcing also
    // keeps SyncCollider from calling RefreshCollider, which would lead back here.
    SyncCollider(c, true);
    // The group and mask let everything through because MeetFilter replaces Bullet's own test of
    // them.
    world_->addRigidBody(o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Bodies that can move are kept from falling asleep.
    if (c->Motion() != ColliderMotion::Static) o->setActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::Extract(Collider* c) {
    btRigidBody* o = c->Native();
    // Joints go first; a constraint left behind would still point at a native that is no longer in
    // the world.
    ReleaseJointsOn(o);
    if (o->getBroadphaseHandle()) world_->removeRigidBody(o);
}

void PhysicsWorld::ReleaseJointsOn(const btRigidBody* native) {
    for (Joint* j : joints_)
        if (j->Uses(native)) j->Release();
}

// The walk starts at the parent, so a Rigidbody on the collider's own object does not count.
// Disabled bodies and controllers are passed over and the search goes on up to the root.
bool PhysicsWorld::IsCarried(const Collider* c) {
    for (Transform* t = c->transform()->parent(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        auto* body = go->GetComponent<Rigidbody>();
        if (body && body->enabledState_) return true;
        auto* controller = go->GetComponent<CharacterController>();
        if (controller && controller->enabledState_) return true;
    }
    return false;
}

// Configure caches carried_, so colliders below an object that gains or loses a body must be
// configured again. Those on the carrier itself are left to RebindObject.
void PhysicsWorld::RefreshCarried(GameObject* carrier) {
    std::vector<Collider*> below;
    for (Collider* c : colliders_)
        if (c->gameObject() != carrier && c->transform()->IsChildOf(carrier->transform())) below.push_back(c);
    for (Collider* c : below)
        RefreshCollider(c);
}

void PhysicsWorld::Configure(Collider* c) {
    c->carried_ = IsCarried(c);
    btRigidBody* o = c->Native();
    // The three flags are cleared and worked out anew, so nothing stays from an earlier trigger or
    // motion state; other flags are kept.
    int flags =
        o->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                   btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    switch (c->Motion()) {
        case ColliderMotion::Static:
            flags |= btCollisionObject::CF_STATIC_OBJECT;
            o->setMassProps(0, btVector3(0, 0, 0));
            break;
        case ColliderMotion::Kinematic:
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            o->setMassProps(0, btVector3(0, 0, 0));
            break;
        case ColliderMotion::Dynamic:
            // Relies on body_ being set whenever Motion() reports Dynamic.
            c->body_->ApplySettings(*o);
            break;
    }
    // Written after the mass, because setMassProps marks a body of zero mass as static; a
    // kinematic collider would otherwise carry both flags.
    o->setCollisionFlags(flags);
    o->updateInertiaTensor();
}

void PhysicsWorld::AddBody(Rigidbody* body) {
    // Adding a body twice does not list it twice, but its object is still bound again.
    if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
    RebindObject(body->gameObject());
    RefreshCarried(body->gameObject());
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    std::erase(bodies_, body);
    ReleaseJointsOn(body->OwnNative());
    if (body->ownInWorld_) world_->removeRigidBody(body->OwnNative());
    body->ownInWorld_ = false;
    body->primary_ = nullptr;
    for (Collider* c : colliders_) {
        if (c->body_ != body) continue;
        // CanMeet compares body_, so a collider has to re-enter the world when it loses its body;
        // changing the pointer alone would leave the old pairs standing.
        Extract(c);
        c->body_ = nullptr;
        c->primary_ = false;
        Insert(c);
    }
    if (GameObject* go = body->gameObject()) RefreshCarried(go);
}

void PhysicsWorld::RebindObject(GameObject* go) {
    Rigidbody* body = nullptr;
    for (Rigidbody* b : bodies_)
        if (b->gameObject() == go) body = b;
    std::vector<Collider*> mine;
    for (Collider* c : colliders_)
        if (c->gameObject() == go && !c->IsCharacterController()) mine.push_back(c);
    Collider* primary = nullptr;
    if (body) {
        // The first solid collider in order of registration becomes primary: trigger, box, sphere
        // gives the box. A trigger is taken when there is nothing else.
        for (Collider* c : mine)
            if (!primary && !c->isTrigger()) primary = c;
        if (!primary && !mine.empty()) primary = mine.front();
    }
    if (body) {
        btRigidBody* old = body->Native();
        // Read before primary_ changes, since that can switch which native the body reads its
        // velocity from.
        Vector3 v = body->velocity(), w = body->angularVelocity();
        body->primary_ = primary;
        // Once a collider stands for the body, its own native must leave, or the body would be
        // simulated twice.
        if (primary && body->ownInWorld_) {
            world_->removeRigidBody(body->OwnNative());
            body->ownInWorld_ = false;
        }
        for (Collider* c : mine) {
            Extract(c);
            c->body_ = body;
            c->primary_ = c == primary;
            Insert(c);
        }
        if (!primary) {
            btRigidBody* own = body->OwnNative();
            // Removed before its settings change and added again below, so Bullet takes it in with
            // its new mass.
            if (body->ownInWorld_) world_->removeRigidBody(own);
            body->ApplySettings(*own);
            own->setWorldTransform(ToBullet(go->transform()->position(), go->transform()->rotation()));
            // Matching the interpolation pose keeps Bullet from reading this placement as
            // movement.
            own->setInterpolationWorldTransform(own->getWorldTransform());
            world_->addRigidBody(own, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            own->setActivationState(DISABLE_DEACTIVATION);
            body->ownInWorld_ = true;
            body->syncedVersion_ = go->transform()->Version();
        }
        // A new native starts without the body's motion, so the saved velocities are handed over.
        // A kinematic body gets its motion from its transform instead.
        if (btRigidBody* now = body->Native(); now && now != old && !body->isKinematic()) {
            now->setLinearVelocity(ToBullet(v));
            now->setAngularVelocity(ToBullet(w));
        }
    } else {
        for (Collider* c : mine) {
            if (!c->body_) continue;
            Extract(c);
            c->body_ = nullptr;
            c->primary_ = false;
            Insert(c);
        }
    }
}

void PhysicsWorld::AddJoint(Joint* joint) {
    if (std::find(joints_.begin(), joints_.end(), joint) == joints_.end()) joints_.push_back(joint);
}

void PhysicsWorld::RemoveJoint(Joint* joint) {
    // Taken off the list first, so nothing that walks joints_ finds a joint whose constraint is
    // gone.
    std::erase(joints_, joint);
    joint->Release();
}

// ---- filtering ----

bool PhysicsWorld::CanMeet(const Collider* a, const Collider* b) const {
    if (a == b) return false;
    // Colliders of one body never meet; two null bodies do not count as the same one.
    if (a->body_ && a->body_ == b->body_) return false;
    if (a->gameObject() == b->gameObject()) return false;
    ColliderMotion ma = a->Motion(), mb = b->Motion();
    // A pair with a trigger needs one side that is not static, a solid pair needs one that is
    // dynamic. A kinematic lift and a static floor therefore never meet as solids, but do if
    // either is a trigger.
    if (a->isTrigger() || b->isTrigger()) {
        if (ma == ColliderMotion::Static && mb == ColliderMotion::Static) return false;
    } else if (ma != ColliderMotion::Dynamic && mb != ColliderMotion::Dynamic) {
        return false;
    }
    if (GetIgnoreLayerCollision(a->gameObject()->layer(), b->gameObject()->layer())) return false;
    return ignoredPairs_.empty() || !GetIgnoreCollision(a, b);
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity_ = g;
    world_->setGravity(ToBullet(g));
    // Bullet's setGravity also writes the value into active bodies, so each body's own settings
    // are applied again after it.
    for (Rigidbody* b : bodies_)
        if (btRigidBody* n = b->Native()) b->ApplySettings(*n);
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    int a = layer1 & 31, b = layer2 & 31;
    if (GetIgnoreLayerCollision(a, b) == ignore) return;
    // Both rows are written to keep the matrix symmetric: for layers 5 and 9, row 5 gets bit 9 and
    // row 9 gets bit 5.
    if (ignore) {
        ignoredLayers_[a] |= 1u << b;
        ignoredLayers_[b] |= 1u << a;
    } else {
        ignoredLayers_[a] &= ~(1u << b);
        ignoredLayers_[b] &= ~(1u << a);
    }
    // Pairs already in the broadphase were judged by the old matrix, so colliders on either layer
    // have to re-enter.
    std::vector<Collider*> affected;
    for (Collider* c : colliders_) {
        int l = c->gameObject()->layer() & 31;
        if (l == a || l == b) affected.push_back(c);
    }
    for (Collider* c : affected)
        RefreshCollider(c);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return (ignoredLayers_[layer1 & 31] >> (layer2 & 31)) & 1u;
}

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b) {
        Log::Error("IgnoreCollision needs two colliders");
        return;
    }
    if (a == b || GetIgnoreCollision(a, b) == ignore) return;
    if (ignore)
        ignoredPairs_.insert(IdPair(a, b));
    else
        ignoredPairs_.erase(IdPair(a, b));
    // Re-entering the broadphase drops the pair or finds it again.
    RefreshCollider(a);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    return a && b && ignoredPairs_.count(IdPair(a, b)) > 0;
}

// ---- transforms ----

void PhysicsWorld::SyncCollider(Collider* c, bool force) {
    Transform* t = c->transform();
    uint64_t version = t->Version();
    int layer = c->gameObject()->layer();
    if (layer != c->syncedLayer_) {
        c->syncedLayer_ = layer;
        // RefreshCollider comes back here through Insert with force set, and does the rest of the
        // work then.
        if (!force) {
            RefreshCollider(c);
            return;
        }
    }
    if (!force && version == c->syncedVersion_) return;
    c->syncedVersion_ = version;
    if (!force && !c->body_ && c->transform()->parent() && IsCarried(c) != c->carried_) {  // moved under a carrier
        RefreshCollider(c);
        return;
    }
    // The scale is part of the shape and not of the pose, so a new scale needs a rebuilt shape.
    if (t->lossyScale() != c->syncedScale_) {
        if (!force) {
            RefreshCollider(c);
            return;
        }
        c->RebuildShape();
    }
    Vector3 p;
    Quaternion q;
    c->WorldPose(p, q);
    btRigidBody* o = c->Native();
    btTransform pose = ToBullet(p, q);
    o->setWorldTransform(pose);
    // A kinematic collider that is merely moved keeps its old interpolation pose. Bullet derives
    // its velocity from the difference, which lets it push what it touches. A forced sync is a
    // placement and must give no velocity.
    if (c->Motion() == ColliderMotion::Dynamic || force) o->setInterpolationWorldTransform(pose);
    // There is no handle yet when Insert calls this before adding the native.
    if (o->getBroadphaseHandle()) world_->updateSingleAabb(o);
}

void PhysicsWorld::SyncBody(Rigidbody* body) {
    // A body with a primary collider is moved by SyncCollider instead.
    if (!body->ownInWorld_) return;
    Transform* t = body->transform();
    if (t->Version() == body->syncedVersion_) return;
    body->syncedVersion_ = t->Version();
    btTransform pose = ToBullet(t->position(), t->rotation());
    btRigidBody* o = body->OwnNative();
    o->setWorldTransform(pose);
    o->setInterpolationWorldTransform(pose);
    world_->updateSingleAabb(o);
}

void PhysicsWorld::SyncTransforms() {
    // Layer changes do not move a transform, so they are looked for at the fixed step (or after any move).
    if (Transform::GlobalVersion() == syncedChanges_ && !Time::inFixedTimeStep()) return;
    for (size_t i = 0; i < colliders_.size(); ++i)
        SyncCollider(colliders_[i], false);
    for (Rigidbody* b : bodies_)
        SyncBody(b);
    syncedChanges_ = Transform::GlobalVersion();
}

// Lets a single move skip the next full pass: with 40 before and 41 now, 41 is noted as synced. At
// 42 something else moved too, so the pass still runs. The caller must already have given the new
// pose to Bullet.
void PhysicsWorld::NoteOwnMove(uint64_t changesBefore) {
    if (syncedChanges_ == changesBefore && Transform::GlobalVersion() == changesBefore + 1)
        syncedChanges_ = Transform::GlobalVersion();
}

void PhysicsWorld::WriteBackBodies() {
    for (Rigidbody* b : bodies_) {
        // Kinematic bodies follow their transform, so nothing is read back for them.
        if (b->isKinematic()) continue;
        Transform* t = b->transform();
        if (Collider* c = b->primary_) {
            const btTransform& pose = c->Native()->getWorldTransform();
            Quaternion q = FromBullet(pose.getRotation());
            // The native sits at the collider's centre, so the scaled and rotated centre is taken
            // off again. With centre (0, 1, 0), scale 2 and no rotation, a native at height 5 puts
            // the object at height 3.
            Vector3 p = FromBullet(pose.getOrigin()) - q * (c->LocalCenter() * t->lossyScale());
            t->SetPositionAndRotation(p, q);
            // Marks the primary as up to date, so this write is not sent back to Bullet as a move.
            // The object's other colliders keep their old version and follow at the next sync.
            c->syncedVersion_ = t->Version();
        } else if (b->ownInWorld_) {
            const btTransform& pose = b->OwnNative()->getWorldTransform();
            t->SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
            b->syncedVersion_ = t->Version();
        }
    }
}

void PhysicsWorld::UpdateJoints(float dt) {
    // A copy, because a joint that breaks during Step may take itself out of joints_.
    std::vector<Joint*> joints = joints_;
    for (Joint* j : joints)
        j->Step(dt);
}

// ---- the step ----

void PhysicsWorld::OnFixedStep(float dt) {
    SyncTransforms();
    // Solving contacts changes the velocities, so those from before the impact are kept for
    // relativeVelocity.
    for (Rigidbody* b : bodies_)
        b->preStepVelocity_ = b->velocity();
    UpdateJoints(dt);
    // Zero substeps makes Bullet advance by exactly dt in one go, without its own fixed step.
    world_->stepSimulation(dt, 0);
    WriteBackBodies();
    syncedChanges_ = 0;  // bodies moved their transforms

    std::unordered_map<PairKey, Overlap, PairHash> now;
    std::vector<std::pair<PairKey, Overlap>> entered, exited;
    int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        Collider* a = ColliderOf(m->getBody0());
        Collider* b = ColliderOf(m->getBody1());
        if (!a || !b || !CanMeet(a, b)) continue;
        // A manifold can exist while the shapes are still apart, so at least one point must have a
        // distance of zero or less.
        bool touching = false;
        for (int p = 0; p < m->getNumContacts() && !touching; ++p)
            touching = m->getContactPoint(p).getDistance() <= 0;
        if (!touching) continue;
        // The trigger goes first; otherwise keep Bullet's order.
        if (!a->isTrigger() && b->isTrigger()) std::swap(a, b);
        PairKey key{a, b};
        PairKey reversed{b, a};
        // A pair may own several manifolds; the first touching one stands for it.
        if (now.count(key) || now.count(reversed)) continue;
        auto old = overlaps_.find(key);
        // The pair may have been stored the other way round. Its old key is then kept, or the pair
        // would look like an exit although it still touches.
        if (old == overlaps_.end()) old = overlaps_.find(reversed);
        // The manifold index serves both to order the exits and to find the contact points in
        // DeliverEvents. It is valid for lookup only until the manifolds change.
        Overlap o{a->isTrigger() || b->isTrigger(), static_cast<size_t>(i)};
        if (old == overlaps_.end())
            entered.emplace_back(key, o);
        else
            key = old->first;
        now.emplace(key, o);
    }
    for (auto& [key, o] : overlaps_)
        if (!now.count(key)) exited.emplace_back(key, o);
    // The map has no order of its own, so exits are sorted by the manifold order of the last step
    // in which they touched.
    std::sort(exited.begin(), exited.end(),
              [](const auto& x, const auto& y) { return x.second.order < y.second.order; });
    // Replaced before delivery, so a callback that removes a collider cleans up the new overlaps.
    overlaps_ = std::move(now);
    DeliverEvents(entered, exited);
}

void PhysicsWorld::DeliverEvents(const std::vector<std::pair<PairKey, Overlap>>& entered,
                                 const std::vector<std::pair<PairKey, Overlap>>& exited) {
    if (entered.empty() && exited.empty()) return;
    struct Pending {
        Ref<Collider> a, b;
        bool trigger;
        bool enter;
        Collision forA, forB;
    };
    // All event data, contact points included, is copied before the first callback, because a
    // callback can destroy colliders and with them the manifolds. The Refs then show which
    // colliders are gone.
    std::vector<Pending> pending;
    auto velocityOf = [](Collider* c) {
        Rigidbody* rb = c->attachedRigidbody();
        return rb ? rb->preStepVelocity_ : Vector3(0);
    };
    for (auto& [key, o] : exited)
        pending.push_back({key.a, key.b, o.trigger, false, {}, {}});
    for (auto& [key, o] : entered) {
        Pending p{key.a, key.b, o.trigger, true, {}, {}};
        if (!o.trigger) {
            p.forA.collider = key.b;
            p.forA.rigidbody = key.b->attachedRigidbody();
            // Each side gets the other's velocity relative to its own. If a falls at (0, -4, 0)
            // onto a floor without a body, forA holds (0, 4, 0) and forB (0, -4, 0).
            p.forA.relativeVelocity = velocityOf(key.b) - velocityOf(key.a);
            p.forB.collider = key.a;
            p.forB.rigidbody = key.a->attachedRigidbody();
            p.forB.relativeVelocity = -p.forA.relativeVelocity;
            btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(static_cast<int>(o.order));
            bool aIsBody0 = ColliderOf(m->getBody0()) == key.a;
            for (int i = 0; i < m->getNumContacts(); ++i) {
                const btManifoldPoint& pt = m->getContactPoint(i);
                Vector3 normalOnB = FromBullet(pt.m_normalWorldOnB);  // points from body1 toward body0
                // Each side's normal points toward that side, so the two are opposite; they share
                // the point taken on a's surface.
                ContactPoint toA{FromBullet(aIsBody0 ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB()),
                                 aIsBody0 ? normalOnB : -normalOnB, pt.getDistance()};
                ContactPoint toB{toA.point, -toA.normal, pt.getDistance()};
                p.forA.contacts.push_back(toA);
                p.forB.contacts.push_back(toB);
            }
        }
        pending.push_back(std::move(p));
    }
    // Each side hears of the other while both still exist.
    auto deliver = [](Ref<Collider>& self, Ref<Collider>& other, const auto& call) {
        if (!self || !other) return;
        ToComponents(self->gameObject(), [&](Component* c) {
            // Checked again for each component, since the one before may have destroyed the other
            // collider.
            if (other) call(c, other.Get());
        });
    };
    for (Pending& p : pending) {
        // Triggers hear of both entering and leaving; a solid pair that parts gives no callback.
        if (p.trigger) {
            auto call = [&p](Component* c, Collider* other) {
                p.enter ? c->OnTriggerEnter(other) : c->OnTriggerExit(other);
            };
            deliver(p.a, p.b, call);
            deliver(p.b, p.a, call);
        } else if (p.enter) {
            deliver(p.a, p.b, [&p](Component* c, Collider*) { c->OnCollisionEnter(p.forA); });
            deliver(p.b, p.a, [&p](Component* c, Collider*) { c->OnCollisionEnter(p.forB); });
        }
    }
}

}  // namespace platform
