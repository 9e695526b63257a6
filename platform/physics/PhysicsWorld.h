#pragma once
#include "platform/core/Engine.h"
#include "platform/core/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;
struct btOverlapFilterCallback;

namespace platform {

class Collider;
class Joint;
class Rigidbody;

// The engine's physics: a Bullet world holding every enabled collider, stepped in the fixed step, and the
// trigger and collision callbacks that follow from it (see Collider.h for the rules).
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current engine's world, made on first use.
    static PhysicsWorld& Get();
    // The current engine's world if it has one (for teardown paths).
    static PhysicsWorld* Find();

    void OnFixedStep(float dt) override;
    SystemOrder Order() const override { return SystemOrder::Physics; }

    void AddCollider(Collider* c);
    // Takes the collider out; overlaps it had are forgotten without exit callbacks.
    void RemoveCollider(Collider* c);
    // Re-enters the collider after a change of its shape or filtering; overlaps are kept.
    void RefreshCollider(Collider* c);
    void ForgetIgnores(const Collider* c);
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    // Recomputes which colliders of the object the object's Rigidbody drives.
    void RebindObject(GameObject* go);
    void AddJoint(Joint* joint);
    void RemoveJoint(Joint* joint);

    void SyncTransforms();
    void Sync(Collider* c) { SyncCollider(c, false); }
    // After a caller moved one synced transform and synced its collider itself (changesBefore: the global
    // transform version before the move), the world counts as synced if that was the only change.
    void NoteOwnMove(uint64_t changesBefore);
    bool CanMeet(const Collider* a, const Collider* b) const;
    const std::vector<Collider*>& Colliders() const { return colliders_; }
    btDiscreteDynamicsWorld& World() { return *world_; }

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);
    bool queriesHitTriggers = true;
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    void IgnoreCollision(Collider* a, Collider* b, bool ignore);
    bool GetIgnoreCollision(const Collider* a, const Collider* b) const;

private:
    struct PairKey {
        Collider* a;
        Collider* b;
        bool operator==(const PairKey& o) const { return a == o.a && b == o.b; }
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const {
            return std::hash<const void*>()(k.a) * 31 + std::hash<const void*>()(k.b);
        }
    };
    struct Overlap {
        bool trigger;
        size_t order;
    };
    void Insert(Collider* c);
    void Extract(Collider* c);
    void ReleaseJointsOn(const btRigidBody* native);
    void Configure(Collider* c);
    static bool IsCarried(const Collider* c);
    void RefreshCarried(GameObject* carrier);
    void SyncCollider(Collider* c, bool force);
    void SyncBody(Rigidbody* body);
    void WriteBackBodies();
    void UpdateJoints(float dt);
    void DeliverEvents(const std::vector<std::pair<PairKey, Overlap>>& entered,
                       const std::vector<std::pair<PairKey, Overlap>>& exited);

    std::unique_ptr<btCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Joint*> joints_;
    std::unordered_map<PairKey, Overlap, PairHash> overlaps_;
    std::array<uint32_t, 32> ignoredLayers_{};
    std::set<std::pair<uint64_t, uint64_t>> ignoredPairs_;
    Vector3 gravity_{0, -9.81f, 0};
    uint64_t syncedChanges_ = 0;  // Transform::GlobalVersion() at the last full sync
};

}  // namespace platform
