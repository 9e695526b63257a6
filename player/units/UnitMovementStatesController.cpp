/*
 * Stores a unit's permissions and states and announces them through events. Each setter writes its
 * field before raising, so a listener that reads the getter sees the new value, which matters for
 * events that carry none.
 */
#include "player/units/UnitMovementStatesController.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(UnitMovementStatesController);

UnitMovementStatesController::UnitMovementStatesController() {
    fightSubscription = onFight.OnChange.Subscribe([this](bool value) { OnFightStateChanged.Raise(value); });
}

void UnitMovementStatesController::SetAllowTeleportState(bool state) {
    allowTeleport = state;
    OnStateTeleportChanged.Raise(state);
}

void UnitMovementStatesController::SetAllowStairsClimbState(bool state) {
    allowStairsClimb = state;
    OnAllowClimbStateChanged.Raise(state);
}

void UnitMovementStatesController::SetAllowBungie(bool state) {
    allowBungie = state;
    OnAllowBungieStateChanged.Raise();
}

void UnitMovementStatesController::SetAllowSledHill(bool state) {
    allowSledHill = state;
    OnAllowSledHillStateChanged.Raise();
}

void UnitMovementStatesController::SetClimbState(bool state) {
    isClimb = state;
    OnClimbStateChanged.Raise();
}

// Zone listeners run before the fight vote, so they still see the earlier fight state. The zone
// flag holds the last call's value, while the fight state combines the votes of all tokens.
void UnitMovementStatesController::SetOnPVE(bool state, const TokenBool::Token& pveZoneObject) {
    onPVEZone = state;
    OnPVEZoneChanged.Raise();
    SetOnFight(state, pveZoneObject);
}

void UnitMovementStatesController::SetOnFight(bool state, const TokenBool::Token& tokenObject) {
    onFight.SetValue(state, tokenObject);
}
