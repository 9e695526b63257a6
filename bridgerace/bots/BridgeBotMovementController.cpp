/*
 * Turns a destination into an input direction for PlayerMovement by following the corners of a
 * navigation mesh path. The bot states call MoveToDestination each frame; it plans again when the
 * destination changes or the timer runs out, then steers to the next corner. The path, the corner
 * index and the timer belong together and are renewed as one in RecalculatePath.
 */
#include "bridgerace/bots/BridgeBotMovementController.h"

#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshHit.h"
#include "player/units/PlayerMovement.h"

#include <limits>

BLOCKYARD_REGISTER(BridgeBotMovementController);

using platform::Vector3;

void BridgeBotMovementController::Awake() {
    movement = GetComponent<PlayerMovement>();
}

void BridgeBotMovementController::MoveToDestination(const Vector3& destination) {
    const Vector3 d = destination - destinationPoint;
    // The smallest normal float serves as a near-zero limit, so practically any shift of the
    // destination counts. The starting destinationPoint is so large that the first square
    // overflows to infinity, which forces a plan on the first call.
    if (glm::dot(d, d) > std::numeric_limits<float>::min()) {
        destinationPoint = destination;
        RecalculatePath();
    }
    if (platform::Time::time() > nextRecalculationTime) RecalculatePath();
    MoveToNextPathPoint();
}

void BridgeBotMovementController::RecalculatePath() {
    using platform::NavMesh;
    Vector3 start = transform()->position();
    NavMesh::CalculatePath(start, destinationPoint, NavMesh::AllAreas, path);
    // No corners means no path was found. The start is moved onto the mesh first, and only if that
    // fails is the destination moved too. The start is a local copy, so the bot itself is not
    // displaced.
    if (path.corners().empty()) {
        platform::NavMeshHit hit;
        if (NavMesh::SamplePosition(start, hit, 100, NavMesh::AllAreas)) start = hit.position;
        NavMesh::CalculatePath(start, destinationPoint, NavMesh::AllAreas, path);
        if (path.corners().empty()) {
            if (NavMesh::SamplePosition(destinationPoint, hit, 100, NavMesh::AllAreas)) destinationPoint = hit.position;
            NavMesh::CalculatePath(start, destinationPoint, NavMesh::AllAreas, path);
        }
    }
    currentPointIndex = 0;
    // With the default delay of 0.2 the next plan falls about 0.3 to 0.5 seconds ahead, which
    // spreads the planning of several bots over different frames.
    nextRecalculationTime =
        platform::Time::time() + recalculationDelay + static_cast<float>(platform::Random::Range(100, 300)) / 1000.0f;
}

void BridgeBotMovementController::MoveToNextPathPoint() {
    const auto& corners = path.corners();
    const Vector3 at = transform()->position();
    while (currentPointIndex + 1 < static_cast<int>(corners.size())) {
        const Vector3 next = corners[currentPointIndex + 1];
        const float dx = next.x - at.x, dz = next.z - at.z;
        // Height is ignored, and 0.1 is a squared distance, so a corner counts as reached within
        // about 0.32 units. Several close corners can be passed in one call.
        if (dx * dx + dz * dz < 0.1f) {
            ++currentPointIndex;
            continue;
        }
        Vector3 dir(dx, 0, dz);
        dir = glm::length(dir) < 0.00001f ? Vector3(0) : glm::normalize(dir);
        if (movement) movement->SetInputDirection(dir);
        return;
    }
}
