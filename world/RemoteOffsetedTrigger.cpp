/*
 * Looks up triggerName in the remote data at start and, when an entry exists, replaces the box's
 * centre and size in X and Z. Y keeps its own values, and a missing collider, name or entry
 * changes nothing.
 */
#include "world/RemoteOffsetedTrigger.h"

#include "frame/Game.h"
#include "frame/remote/ABController.h"
#include "platform/core/Registration.h"
#include "platform/physics/BoxCollider.h"

BLOCKYARD_REGISTER(RemoteOffsetedTrigger);

void RemoteOffsetedTrigger::Start() {
    ABController* ab = Game::AbController();
    if (!selfCollider || triggerName.empty() || !ab) return;
    const TriggersOffsetInfo* info = ab->RemoteData().GetTriggerInfo(triggerName);
    if (!info) return;
    platform::Vector3 center = selfCollider->center();
    platform::Vector3 size = selfCollider->size();
    selfCollider->SetCenter({info->CenterX, center.y, info->CenterZ});
    selfCollider->SetSize({info->SizeX, size.y, info->SizeZ});
}
