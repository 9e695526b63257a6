/*
 * Forwards each navigation call to the one NavMeshSystem and gives a defined answer when there is
 * none, so callers need no check of their own: queries report false with their output emptied,
 * settings come back as defaults, and Bake and SetBuildSettings do nothing.
 */
#include "platform/nav/NavMesh.h"

#include "platform/nav/NavMeshSystem.h"

namespace platform {

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    NavMeshSystem* system = NavMeshSystem::Get();
    if (!system) {
        // The caller may reuse one path object, so corners from an earlier query must not survive
        // a failed one.
        path.ClearCorners();
        return false;
    }
    return system->CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    NavMeshSystem* system = NavMeshSystem::Get();
    if (!system) {
        hit = NavMeshHit{};
        return false;
    }
    return system->SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

void NavMesh::Bake() {
    if (NavMeshSystem* system = NavMeshSystem::Get()) system->Bake();
}

bool NavMesh::HasMesh() {
    NavMeshSystem* system = NavMeshSystem::Get();
    // A system can exist before a mesh has been baked, so both are asked.
    return system && system->Ready();
}

NavMeshBuildSettings NavMesh::BuildSettings() {
    NavMeshSystem* system = NavMeshSystem::Get();
    return system ? system->BuildSettings() : NavMeshBuildSettings{};
}

void NavMesh::SetBuildSettings(const NavMeshBuildSettings& settings) {
    if (NavMeshSystem* system = NavMeshSystem::Get()) system->SetBuildSettings(settings);
}

}  // namespace platform
