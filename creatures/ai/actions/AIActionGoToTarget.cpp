/*
 * Keeps a walk aimed at a target that may move. WalkToTarget notes where the target stands and
 * sends the unit to WalkPoint, and Update repeats this once the target has strayed too far from
 * the noted place. Release sets the destination to the unit's own position, so the walk doesn't go
 * on after the action.
 */
#include "creatures/ai/actions/AIActionGoToTarget.h"

#include "creatures/ai/AIContext.h"
#include "creatures/ai/AIMovementController.h"
#include "frame/states/ISceneNarrative.h"
#include "platform/core/Transform.h"
#include "player/units/IUnit.h"

#include <algorithm>

using platform::Vector3;

bool AIActionGoToTarget::Available(AIContext& context) {
    return static_cast<bool>(context.Target);
}

void AIActionGoToTarget::Start(AIContext& context) {
    if (context.Target) WalkToTarget(context);
}

void AIActionGoToTarget::WalkToTarget(AIContext& context) {
    // Notes the target's own position, not the walk point, so the gap kept by
    // destinationMaxDistance doesn't count as movement.
    targetAt = context.Target->GetTransform()->position();
    context.SetDestination(WalkPoint(context));
}

AIActionResult AIActionGoToTarget::Update(AIContext& context, AIActionUpdateMode updateMode) {
    if (updateMode == AIActionUpdateMode::ForceFinish) return AIActionResult::Failed;
    IUnit* target = context.Target.Get();
    if (!target) return AIActionResult::Failed;
    AIMovementController* steering = context.MovementController.Get();
    // Without steering the distance below is zero, so the action finishes at once.
    const Vector3 destination = steering ? steering->DestinationPoint() : context.OwnerPosition();
    // The steering stops a little short of its goal; stopped, the walk is over.
    if (glm::distance(context.OwnerPosition(), destination) < REACH_DISTANCE || (steering && !steering->IsMoving()))
        return AIActionResult::Finished;
    if (Config->stopInNoInGameNarrativeStages && ISceneNarrative::OfCurrentLevel() != NarrativeStageKind::InGame)
        return AIActionResult::Failed;
    // A configured 0.1 acts as 0.5, so small movements don't renew the walk.
    const float allowed = std::max(Config->allowedDistance, MIN_ALLOWED_DISTANCE);
    if (glm::distance(target->GetTransform()->position(), targetAt) > allowed) WalkToTarget(context);
    return AIActionResult::InProgress;
}

void AIActionGoToTarget::Release(AIContext& context) {
    context.SetDestination(context.OwnerPosition());
}

Vector3 AIActionGoToTarget::WalkPoint(const AIContext& context) const {
    IUnit* target = context.Target.Get();
    if (!target) return context.OwnerPosition();
    const Vector3 at = target->GetTransform()->position();
    const float keep = Config->destinationMaxDistance;
    if (keep == 0) return at;
    const Vector3 self = context.OwnerPosition();
    const float distance = glm::distance(self, at);
    // Also keeps a zero distance out of the division below.
    if (distance <= keep) return self;
    // With the unit at x = 0, the target at x = 10 and keep = 2, this gives 10 - 10 * 0.2 = 8.
    return at + (self - at) * (keep / distance);
}
