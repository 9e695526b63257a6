/*
 * Compares the position at intervals with the last point of progress and counts the checks without
 * enough movement. Arrival or progress resets the count, and with Use off nothing is ever
 * reported.
 */
#include "creatures/ai/AINavmeshUnstuckHelper.h"

#include "creatures/ai/AIMovementController.h"

void AINavmeshUnstuckHelper::SetDestinationPoint(const platform::Vector3& newDestinationPoint) {
    if (Use) destinationPoint = newDestinationPoint;
}

bool AINavmeshUnstuckHelper::IsStuck(const platform::Vector3& currentPosition, float now) {
    if (!Use || now < nextStuckCheckTime) return false;
    nextStuckCheckTime = now + stuckDelay;
    if (AIMovementController::SqrDistance(currentPosition, destinationPoint) < sqrDistanceToIgnoreUnstuck) {
        stucksCount = 0;
        return false;
    }
    if (AIMovementController::SqrDistance(lastStuckPoint, currentPosition) > sqrDistanceToIgnoreUnstuck) {
        // Moved only on real progress, so slow movement adds up over several checks.
        lastStuckPoint = currentPosition;
        stucksCount = 0;
        return false;
    }
    stucksCount += 1;
    // With a limit of 4, the fifth still check reports, since 5 > 4.
    if (stucksCount > static_cast<float>(stucksCountToRepath)) {
        stucksCount = 0;
        return true;
    }
    return false;
}
