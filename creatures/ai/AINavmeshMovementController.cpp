/*
 * Follows a navigation-mesh path by aiming the character at one corner after another. Each update
 * counts down to the next repath, steers, then asks the unstuck helper whether progress has
 * stopped. A stuck character gets a detour path, and repathing is held off for a while so that the
 * real goal's path does not replace it at once.
 */
#include "creatures/ai/AINavmeshMovementController.h"

#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"

BLOCKYARD_REGISTER(AINavmeshMovementController);

using platform::NavMesh;
using platform::Vector3;

void AINavmeshMovementController::Initialize() {
    AIMovementController::Initialize();
    navMeshPath = platform::NavMeshPath{};
}

void AINavmeshMovementController::SetDestinationPoint(const Vector3& point) {
    // Compared before the base call overwrites destinationPoint; sending the same goal again keeps
    // the count.
    if (point != destinationPoint) sidestepsInRow = 0;
    AIMovementController::SetDestinationPoint(point);
    RecalculatePath();
}

bool AINavmeshMovementController::TryRebuildPath(const Vector3& startPoint, const Vector3& newDestinationPoint) {
    NavMesh::CalculatePath(startPoint, newDestinationPoint, NavMesh::AllAreas, navMeshPath);
    // Success is judged by the path having corners.
    return !navMeshPath.corners().empty();
}

void AINavmeshMovementController::RecalculatePath() {
    // During a detour a new goal is stored but not planned yet; the first recalculation after the
    // hold picks it up.
    if (forceIgnoreRepath) {
        if (platform::Time::time() < forcedIgnoredRepathTime) return;
        forceIgnoreRepath = false;
    }
    const Vector3 position = transform()->position();
    // Tries from the character's position, then from the mesh point found near it, and last from
    // there to a mesh point near the goal.
    if (!TryRebuildPath(position, destinationPoint) &&
        NavMesh::SamplePosition(position, navmeshHit, SAMPLE_RADIUS, NavMesh::AllAreas)) {
        // Copied out because the next SamplePosition writes into navmeshHit again.
        const Vector3 start = navmeshHit.position;
        if (!TryRebuildPath(start, destinationPoint) &&
            NavMesh::SamplePosition(destinationPoint, navmeshHit, SAMPLE_RADIUS, NavMesh::AllAreas))
            TryRebuildPath(start, navmeshHit.position);
    }
    // Arrival is measured against the path's end, which can differ from the goal.
    if (!navMeshPath.corners().empty()) unstuckHelper.SetDestinationPoint(navMeshPath.corners().back());
    currentPointIndex = 0;
}

void AINavmeshMovementController::SetNextRepathTime() {
    // A countdown in seconds: 0.12 by default, or between 0.2 and 0.92 with the default random
    // offset added.
    nextAutoRepathTime = delayToAutoRepath;
    if (useCustomRepathOffset) nextAutoRepathTime += platform::Random::Range(customRepathDelay.x, customRepathDelay.y);
}

void AINavmeshMovementController::MoveToNextPathPoint() {
    const std::vector<Vector3>& corners = navMeshPath.corners();
    const int count = static_cast<int>(corners.size());
    const Vector3 position = transform()->position();
    if (currentPointIndex + 1 < count) {
        // Passes over all corners already within about 0.32 units (the root of 0.1) in one frame.
        while (true) {
            const Vector3& corner = corners[currentPointIndex + 1];
            if (HorizontalSqrDistance(position, corner) >= CORNER_REACH_SQR) {
                SetInput(HorizontalDirection(position, corner));
                return;
            }
            ++currentPointIndex;
            // Input stays zero after the last corner; unless a repath comes first, the next call
            // falls through to the arrival below.
            if (currentPointIndex + 1 >= count) return;
        }
    }
    // With no path at all, the character heads straight for the goal until it is within 1 unit.
    if (count == 0 && HorizontalSqrDistance(position, destinationPoint) > NO_PATH_REACH_SQR) {
        SetInput(HorizontalDirection(position, destinationPoint));
        return;
    }
    isMoving = false;
    sidestepsInRow = 0;
}

void AINavmeshMovementController::CheckUnstack() {
    const Vector3 position = transform()->position();
    if (!unstuckHelper.IsStuck(position, platform::Time::time())) return;
    const Vector3 right = transform()->right();
    const Vector3 up = transform()->up();
    const Vector3 sides[] = {position + 3.0f * right, position - 3.0f * right, position + 2.0f * up + 2.0f * right,
                             position - 2.0f * up + 2.0f * right, position - 2.0f * up - 2.0f * right};
    Vector3 chosen = sides[0];
    // The first side that gives a path wins; if none does, the last one tried stays chosen.
    for (const Vector3& side : sides) {
        chosen = side;
        if (TryRebuildPath(position, side)) break;
    }
    unstuckHelper.SetDestinationPoint(chosen);
    ++sidestepsInRow;
    forceIgnoreRepath = true;
    // With the default delay of 0.12, both the timer and RecalculatePath hold off for 0.36
    // seconds.
    nextAutoRepathTime = 3 * delayToAutoRepath;
    forcedIgnoredRepathTime = platform::Time::time() + nextAutoRepathTime;
}

void AINavmeshMovementController::Update() {
    if (useDirectInput) return;
    // Cleared first so that a character that is idle or has just arrived stops; the steering below
    // writes it again when needed.
    SetInput(Vector3(0));
    if (!isMoving) return;
    nextAutoRepathTime -= platform::Time::deltaTime();
    if (nextAutoRepathTime < 0) {
        RecalculatePath();
        SetNextRepathTime();
    }
    MoveToNextPathPoint();
    CheckUnstack();
}
