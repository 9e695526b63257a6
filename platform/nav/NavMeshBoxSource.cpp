/*
 * Turns the component's box into world-space bake input on request, and keeps it listed with the
 * navigation system while enabled; the system is handed the component's own pointer, so disabling
 * must withdraw it.
 */
#include "platform/nav/NavMeshBoxSource.h"

#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshSystem.h"

namespace platform {

BLOCKYARD_REGISTER(NavMeshBoxSource);

NavMeshBuildSource NavMeshBoxSource::BuildSource() const {
    return NavMeshBuilder::BoxSource(transform()->localToWorldMatrix(), center, size, area);
}

void NavMeshBoxSource::OnEnable() {
    if (NavMeshSystem* system = NavMeshSystem::Get()) system->AddSource(this);
}

void NavMeshBoxSource::OnDisable() {
    if (NavMeshSystem* system = NavMeshSystem::Existing()) system->RemoveSource(this);
}

}  // namespace platform
