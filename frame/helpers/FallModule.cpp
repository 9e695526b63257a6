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
    if (platform::NavMesh::SamplePosition(at, hit, NAV_SEARCH_DISTANCE, platform::NavMesh::AllAreas)) {
        at.x = hit.position.x;
        at.z = hit.position.z;
    }
    selfTransform->SetPosition(at);
    return true;
}
