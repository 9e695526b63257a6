#pragma once
#include "platform/core/Math.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"

namespace platform {

// Queries on the level's navigation mesh. Area masks hold one bit per area (bit 0 "Walkable"); areas 0 to 15.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // A path from the start, snapped onto the mesh, to the goal. When the goal can't be reached the path is partial
    // and ends at the closest point that can; when start or goal are off the mesh it has no corners (false). A start
    // already at the goal gives one corner.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);
    // The nearest mesh point within maxDistance of the position.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);

    // Bakes now from the enabled box sources (it happens by itself on first use after they change).
    static void Bake();
    static bool HasMesh();
    static NavMeshBuildSettings BuildSettings();
    static void SetBuildSettings(const NavMeshBuildSettings& settings);
};

}  // namespace platform
