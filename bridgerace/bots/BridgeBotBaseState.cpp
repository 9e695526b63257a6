/*
 * Gives the concrete bot states their common links: the controller handed in, the mover found
 * beside them, and the list of states that may follow.
 */
#include "bridgerace/bots/BridgeBotBaseState.h"

#include "bridgerace/bots/BridgeBotMovementController.h"
#include "bridgerace/bots/BridgeGameBotAIController.h"
#include "bridgerace/items/GroundItemZone.h"

void BridgeBotBaseState::Initialize(BridgeGameBotAIController* controller) {
    // Repeated calls are harmless, but cannot move the state to a different controller.
    if (isInitialized) return;
    isInitialized = true;
    aiController = controller;
    movementController = GetComponent<BridgeBotMovementController>();
}

BridgeBotBaseState* BridgeBotBaseState::FindActiveInNextStates() {
    for (auto& state : nextStates)
        if (state && state->AbleEnter()) return state.Get();
    // None accepts the bot, or the list is empty.
    return nullptr;
}

// A null zone is passed on too and clears the one the states held.
void BridgeBotBaseState::HandZoneToNextStates(GroundItemZone* zone) {
    for (auto& state : nextStates)
        if (state) state->SetActiveZone(zone);
}
