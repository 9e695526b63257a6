/*
 * Moves a unit between two linked elevators under a screen fade. The entered one holds the unit
 * and runs its platform until TeleportUnit passes the unit to exitElevator, whose MoveForcefully
 * brings it to its stop and whose Update lets it go. Both roles share activeUnit, isMoving and
 * rideUp; moveToDestinationPoint tells them apart.
 */
#include "world/traversal/ElevatorController.h"

#include "frame/Game.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UserUnit.h"
#include "player/units/VerticalCharacterMovementModule.h"
#include "ui/sound/SoundEventReceiver.h"
#include "world/buildings/Building.h"
#include "world/traversal/ElevatorTriggerZone.h"
#include "world/traversal/TraversalFade.h"

BLOCKYARD_REGISTER(ElevatorController);

using platform::Vector3;

::Building* ElevatorController::Building() {
    if (!buildingLooked) {
        building = GetComponentInParent<::Building>(true);
        buildingLooked = true;
    }
    return building.Get();
}

void ElevatorController::Awake() {
    if (!movablePart) movablePart = transform();
    // This is the height at which an arriving platform stops, so the part must stand at its stop
    // when Awake runs.
    startPoint = movablePart->position();
    if (!elevatorEnterZone) return;  // an exit-only elevator
    enterSubscription = elevatorEnterZone->OnUnitEnter.Subscribe([this](UserUnit* unit) { OnUnitEnter(unit); });
}

void ElevatorController::Start() {
    if (elevatorEnterZone && !exitElevator)
        platform::Log::Error("Elevator {0} has no exit elevator", gameObject()->Name());
}

void ElevatorController::OnDestroy() {
    enterSubscription.Reset();
    Release();
}

// While held the player neither walks nor falls, and his capsule is out of the world.
void ElevatorController::Hold(UserUnit* unit, bool held) {
    if (!unit) return;
    PlayerMovement* movement = unit->PlayerMovement();
    if (movement) {
        // The elevator that lets the rider go is normally not the one that held him, so the lock
        // is set under LOCK_TOKEN and not under this.
        movement->DisableMovement.SetValue(held, LOCK_TOKEN);
        movement->DisableUpdates.SetValue(held, LOCK_TOKEN);
    }
    platform::CharacterController* capsule =
        movement ? movement->GetCharacterController() : unit->GetComponent<platform::CharacterController>();
    if (!capsule) return;
    if (held && capsule->isActiveAndEnabled()) capsule->Move(Vector3(0));
    capsule->SetEnabled(!held);
    if (!held && movement) movement->TeleportTo(unit->transform()->position());
}

void ElevatorController::OnUnitEnter(UserUnit* unit) {
    // One ride at a time: units are refused while the platform moves and for a short time after an
    // arrival.
    if (!unit || platform::Time::time() < delayToNextEnter || isMoving || !exitElevator) return;
    activeUnit = unit;
    Hold(unit, true);
    isMoving = true;
    moveToDestinationPoint = false;
    rideUp = moveToUp;
    if (rideSound)
        if (SoundEventReceiver* sounds = Game::GlobalSoundEventReceiver()) sounds->Play(rideSound);
    TraversalFade::ShowThen(this, 0.2f, fadeTime, [this] { TeleportUnit(); });
}

void ElevatorController::TeleportUnit() {
    isMoving = false;
    UserUnit* rider = activeUnit.Get();
    // Cleared before the hand-over, so that destroying this elevator later does not release a
    // rider who now belongs to the exit one.
    activeUnit = nullptr;
    if (!rider) return;
    if (exitElevator)
        exitElevator->MoveForcefully(rider, rideUp);
    else
        Hold(rider, false);
}

// Expects a unit already held by the entered elevator, as it does not call Hold itself.
void ElevatorController::MoveForcefully(UserUnit* newUnit, bool toUp) {
    if (!newUnit) return;
    activeUnit = newUnit;
    rideUp = toUp;
    isMoving = true;
    // The platform starts two fade times of travel from its stop: with fadeTime 0.5 and speed 3
    // that is 3 units, below the stop when going up, above it when going down.
    const float d = 2 * fadeTime * movingSpeed;
    movablePart->SetPosition(startPoint + Vector3(0, toUp ? -d : d, 0));
    newUnit->transform()->SetPosition(movablePart->position() + Vector3(0, 0.2f, 0));
    moveToDestinationPoint = true;
    ::Building* exitBuilding = Building();
    VerticalCharacterMovementModule::TrySetLandscapeZoneConfig(
        newUnit->gameObject(), exitBuilding ? exitBuilding->CurrentLandscapeZone() : nullptr);
    TraversalFade::Hide(fadeTime * 0.3f, fadeTime);
}

void ElevatorController::Update() {
    if (!isMoving) return;
    float step = movingSpeed * platform::Time::deltaTime() * (rideUp ? 1.0f : -1.0f);
    bool ended = false;
    // On the entered elevator this is false, so its platform has no stop and runs until
    // TeleportUnit clears isMoving.
    if (moveToDestinationPoint) {
        const float c = movablePart->position().y + step;
        if ((rideUp && c >= startPoint.y) || (!rideUp && c <= startPoint.y)) {
            ended = true;
            isMoving = false;
            // The last step is cut to end exactly at the stop: at 9.95 with a stop at 10, a step
            // of 0.1 becomes 0.05.
            step = startPoint.y - movablePart->position().y;
        }
    }
    movablePart->SetPosition(movablePart->position() + Vector3(0, step, 0));
    if (UserUnit* rider = activeUnit.Get())
        rider->transform()->SetPosition(rider->transform()->position() + Vector3(0, step, 0));
    if (ended) {
        // Set before the release, so a rider let go inside this elevator's own enter zone is not
        // taken straight back.
        delayToNextEnter = platform::Time::time() + NEXT_ENTER_DELAY;
        Release();
    }
}

void ElevatorController::Release() {
    if (UserUnit* rider = activeUnit.Get()) Hold(rider, false);
    activeUnit = nullptr;
}
