/*
 * Looks for the player through FindTarget, which both Available and Update call. The context
 * changes only when Update succeeds; a failed or forced end leaves the earlier Target in place.
 */
#include "creatures/ai/actions/AIActionFindTarget.h"

#include "creatures/ai/AIContext.h"
#include "platform/core/Transform.h"
#include "player/units/UserUnit.h"

bool AIActionFindTarget::Available(AIContext& context) {
    return FindTarget(context) != nullptr;
}

AIActionResult AIActionFindTarget::Update(AIContext& context, AIActionUpdateMode updateMode) {
    if (updateMode == AIActionUpdateMode::ForceFinish) return AIActionResult::Failed;
    // Searches again because the player may have left since Available was asked.
    IUnit* target = FindTarget(context);
    if (!target) return AIActionResult::Failed;
    context.Target = target;
    return AIActionResult::Finished;
}

IUnit* AIActionFindTarget::FindTarget(const AIContext& context) const {
    if (Config->targetType != AIActionFindTargetConfig::TargetType::UserUnit) return nullptr;
    UserUnit* player = context.UserUnit.Get();
    if (!player || !context.OwnerUnit) return nullptr;
    // The zone condition applies only to a unit that has a zone.
    if (context.PVEZone && !context.IsPlayerInZone()) return nullptr;
    if (glm::distance(context.OwnerPosition(), player->transform()->position()) > Config->maxDistance) return nullptr;
    return player;
}
