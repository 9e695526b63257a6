#pragma once
#include "platform/core/Geometry.h"
#include "platform/physics/RaycastHit.h"

#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace platform {

class Collider;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Scene queries and the collision settings of the current engine's physics world.
// Queries see every transform as it is at the call. A ray starting inside a collider does not hit it.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    using HitFilter = std::function<bool(const RaycastHit&)>;

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    // Whether queries asked with UseGlobal find triggers (true by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The layer collision matrix (32 layers, symmetric). Ruled-out pairs never meet; queries are not affected.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Per-pair ignore, both ways, for as long as both colliders live.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);

    // The nearest hit within maxDistance on the given layers.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, one per collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hit that skip does not reject.
    static std::optional<RaycastHit> RaycastNearest(
        const Ray& ray, const HitFilter& skip, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Camera picking: the ray through a screen point, without a distance limit.
    static std::optional<RaycastHit> Pick(const Ray& cameraRay, int layerMask = DefaultRaycastLayers,
                                          const HitFilter& skip = {});
    // Colliders touching or inside the sphere, each once.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Brings every collider to its transform now (queries and steps do it themselves).
    static void SyncTransforms();
};

}  // namespace platform
