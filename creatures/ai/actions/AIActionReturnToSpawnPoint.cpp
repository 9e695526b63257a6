/*
 * Sends the unit to its spawn point on Start, and Release ends the walk by making its current
 * position the destination.
 */
#include "creatures/ai/actions/AIActionReturnToSpawnPoint.h"

#include "creatures/ai/AIContext.h"
#include "creatures/ai/AIMovementController.h"

bool AIActionReturnToSpawnPoint::Available(AIContext& context) {
    const bool playerInZone = context.IsPlayerInZone();
    if (playerInZone && Config->OnlyWhenUserOutOfZone) return false;
    // Both limits are squared to match SqrDistance: a MaxDistanceToSpawn of 99 gives 9801. With
    // the player outside, the return starts beyond 1 unit and finishes within 0.5, so a finished
    // return isn't available again at once.
    const float limit =
        playerInZone ? Config->MaxDistanceToSpawn * Config->MaxDistanceToSpawn : VALID_SQR_DISTANCE_TO_SPAWN;
    return AIMovementController::SqrDistance(context.OwnerPosition(), context.SpawnPoint) > limit;
}

void AIActionReturnToSpawnPoint::Start(AIContext& context) {
    context.SetDestination(context.SpawnPoint);
}

AIActionResult AIActionReturnToSpawnPoint::Update(AIContext& context, AIActionUpdateMode updateMode) {
    if (updateMode == AIActionUpdateMode::ForceFinish || !context.Target) return AIActionResult::Failed;
    if (glm::distance(context.OwnerPosition(), context.SpawnPoint) < REACH_DISTANCE) return AIActionResult::Finished;
    return AIActionResult::InProgress;
}

void AIActionReturnToSpawnPoint::Release(AIContext& context) {
    context.SetDestination(context.OwnerPosition());
}
