/*
 * Sends a unit that enters one teleport to its pair. The entered side only checks permission;
 * teleportTo does the rest with its own out position, zone, effects and environment. Bots move at
 * once, while the player is held, listed in sending and moved from the callback given to the fade.
 * The hold is set and lifted by the receiving teleport, either on arrival or in ReleaseSent.
 */
#include "world/traversal/Teleport.h"

#include "frame/Game.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "frame/pool/ObjectsPool.h"
#include "frame/pool/ObjectsPoolHelper.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameMainCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/physics/Collider.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UnitMovementStatesController.h"
#include "player/units/UserUnit.h"
#include "player/units/VerticalCharacterMovementModule.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"
#include "world/buildings/Building.h"
#include "world/environment/EnvironmentConfig.h"
#include "world/environment/EnvironmentController.h"
#include "world/traversal/TraversalFade.h"

#include <algorithm>

BLOCKYARD_REGISTER(Teleport);

using platform::GameObject;
using platform::Vector3;

platform::Transform* Teleport::InTransform() const {
    return teleportTo ? teleportTo->transform() : nullptr;
}

::Building* Teleport::Building() {
    // The flag remembers a failed search as well, so a teleport outside any building looks only
    // once.
    if (!buildingLooked) {
        building = GetComponentInParent<::Building>(true);
        buildingLooked = true;
    }
    return building.Get();
}

LandscapeZoneConfig* Teleport::CurrentInLandscapeZone() {
    // The building's zone comes first; the teleport's own zone object serves when there is no
    // building or it has no zone.
    if (::Building* b = Building())
        if (LandscapeZoneConfig* zone = b->CurrentLandscapeZone()) return zone;
    auto* own = GetComponent<LandscapeZoneObjectBase>();
    return own ? own->CurrentLandscapeZone() : nullptr;
}

Vector3 Teleport::OutPosition() const {
    // Without an out point the unit lands 2 units along the world z axis, whichever way the
    // teleport is turned.
    return myOutPosition ? myOutPosition->position() : transform()->position() + Vector3(0, 0, 2);
}

bool Teleport::IsSending(const GameObject* unit) const {
    // References to destroyed movements are skipped, so they match no unit.
    return std::any_of(sending.begin(), sending.end(),
                       [unit](const platform::Ref<PlayerMovement>& m) { return m && m->gameObject() == unit; });
}

void Teleport::Start() {
    if (!teleportTo) platform::Log::Error("Teleport {0} has no pair", gameObject()->Name());
}

void Teleport::OnDisable() {
    ReleaseSent();
}

void Teleport::OnTriggerEnter(platform::Collider* other) {
    if (!teleportTo || !other) return;
    GameObject* unit = other->gameObject();
    auto* states = unit->GetComponent<UnitMovementStatesController>();
    if (!states || !states->AllowTeleport()) return;
    // Called on the pair, so from here on `this` is the destination.
    teleportTo->Teleportation(unit);
}

void Teleport::Teleportation(GameObject* unit) {
    // A player already waiting for his fade is ignored, so a second contact starts no second one.
    if (!unit || IsSending(unit)) return;
    auto* movement = unit->GetComponent<PlayerMovement>();
    if (unit->GetComponent<UserUnit>()) {
        if (movement) {
            // Held under this teleport as key, which TeleportUnit and ReleaseSent use again to let
            // go. A player without a movement is sent all the same, but neither held nor listed.
            movement->DisableMovement.SetValue(true, this);
            sending.emplace_back(movement);
        }
        SendPlayer(unit, movement);
        return;
    }
    // Other units skip the fade, the effect and the environment change, and take only the new
    // place and zone.
    TeleportUnit(movement, unit, OutPosition(), false);
    VerticalCharacterMovementModule::TrySetLandscapeZoneConfig(unit, CurrentInLandscapeZone());
}

void Teleport::SendPlayer(platform::Ref<GameObject> unit, platform::Ref<PlayerMovement> movement) {
    TraversalFade::ShowThen(this, 0, 0.2f, [this, unit, movement] {
        // The callback runs later, when unit or movement may be gone, hence the Refs. The list is
        // tidied before the unit is checked, so a vanished player leaves no entry behind.
        std::erase_if(sending, [&](const platform::Ref<PlayerMovement>& m) { return !m || m.Get() == movement.Get(); });
        if (!unit) return;
        Arrive(unit.Get(), movement.Get(), true);
        TraversalFade::Hide(0.2f, 0.8f);
    });
}

void Teleport::Arrive(GameObject* unit, PlayerMovement* movement, bool isUserUnit) {
    // Read once, so the effect plays exactly where the unit was put.
    const Vector3 outPos = OutPosition();
    TeleportUnit(movement, unit, outPos, isUserUnit);
    VerticalCharacterMovementModule::TrySetLandscapeZoneConfig(unit, CurrentInLandscapeZone());
    PlayTeleportEffect(outPos);
    // A destination without a config brings back the default environment, so one set by an earlier
    // teleport does not linger.
    if (environmentConfig)
        EnvironmentController::ChangeEnvironment(environmentConfig);
    else
        EnvironmentController::SetDefaultEnvironment();
}

void Teleport::TeleportUnit(PlayerMovement* playerMovement, GameObject* unit, const Vector3& outPos, bool isUserUnit) {
    // With no movement to tell, moving the transform is enough.
    if (!playerMovement) {
        unit->transform()->SetPosition(outPos);
        return;
    }
    playerMovement->DisableMovement.SetValue(false, this);
    playerMovement->TeleportTo(outPos);
    // Only the player's arrival takes the camera along, in the same call, so view and player jump
    // together.
    if (!isUserUnit) return;
    if (InGameContext* context = InGameContext::Current())
        if (InGameMainCamera* camera = context->InGameMainCamera()) camera->TeleportTo(outPos);
}

void Teleport::PlayTeleportEffect(const Vector3& pos) {
    if (SoundEventReceiver* sounds = Game::GlobalSoundEventReceiver())
        if (TeleportSoundConfig) sounds->Play(TeleportSoundConfig);
    if (!teleportFxPref) return;
    // The popped effect is handed to the pool helper, which returns it, so nothing here keeps hold
    // of it.
    if (GameObject* fx = ObjectsPool::Pop(teleportFxPref, pos, platform::IdentityRotation()))
        ObjectsPoolHelper::AutoPushToPoolParticle(fx);
}

// A teleport switched off behind the fade lets its players go where they stand.
void Teleport::ReleaseSent() {
    for (const platform::Ref<PlayerMovement>& m : sending)
        if (m) m->DisableMovement.SetValue(false, this);
    // Emptying the list matters as much as lifting the holds: IsSending would otherwise turn the
    // same player away next time.
    sending.clear();
}
