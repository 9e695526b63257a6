/*
 * Binds a bot's state to its controller and mover, and walks `nextStates` to choose a successor or
 * pass on a zone, skipping empty entries.
 */
#include "bridgerace/BridgeBotBaseState.h"

#include "bridgerace/BridgeBotMovementController.h"
#include "bridgerace/BridgeGameBotAIController.h"
#include "bridgerace/GroundItemZone.h"

void BridgeBotBaseState::Initialize(BridgeGameBotAIController* controller) {
    // The first binding stands: a later call changes nothing, even with another controller.
    if (isInitialized) return;
    isInitialized = true;
    aiController = controller;
    movementController = GetComponent<BridgeBotMovementController>();
}

BridgeBotBaseState* BridgeBotBaseState::FindActiveInNextStates() {
    for (auto& state : nextStates)
        if (state && state->AbleEnter()) return state.Get();
    return nullptr;
}

void BridgeBotBaseState::HandZoneToNextStates(GroundItemZone* zone) {
    for (auto& state : nextStates)
        if (state) state->SetActiveZone(zone);
}
