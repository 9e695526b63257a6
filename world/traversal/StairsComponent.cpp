/*
 * Puts a unit that leaves the trigger of a stairs end into the zone beyond it.
 */
#include "world/traversal/StairsComponent.h"

#include "frame/landscape/LandscapeZoneConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/physics/Collider.h"
#include "player/units/VerticalCharacterMovementModule.h"

BLOCKYARD_REGISTER(StairsComponent);

// The forbid flag is tested here and not in OnTriggerExit, so it binds direct callers too.
void StairsComponent::SetLandscapeZone(platform::GameObject* unit, LandscapeZoneConfig* landscapeZone) const {
    if (!forbidChangeZone) VerticalCharacterMovementModule::TrySetLandscapeZoneConfig(unit, landscapeZone);
}

void StairsComponent::OnTriggerExit(platform::Collider* other) {
    if (other) SetLandscapeZone(other->gameObject(), onExitLandscapeZone);
}
