#include "frame/helpers/FallModule.h"

#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"

void FallModule::Initialize(platform::Transform* watched) {
    if (!use) return;
    selfTransform = watched;
    startYPosition = watched->position().y + START_LIFT;
    minYPosition = startYPosition + minYPosition;
}

bool FallModule::TrySave(float deltaTime) {
    if (!use || !selfTransform) return false;
    nextUpdateTime -= deltaTime;
    if (nextUpdateTime >= 0) return false;
    nextUpdateTime = delay;
    platform::Vector3 at = selfTransform->position();
    if (at.y >= minYPosition) return false;
    at.y = startYPosition;
    platform::NavMeshHit hit;
    // Onto the point's own height: on an island above the start height, the start height is inside the island.
    if (platform::NavMesh::SamplePosition(at, hit, NAV_SEARCH_DISTANCE, platform::NavMesh::AllAreas))
        at = hit.position + platform::Vector3(0, START_LIFT, 0);
    selfTransform->SetPosition(at);
    return true;
}
