/*
 * Follows the states of one level controller at a time, dropping the earlier subscription before
 * it takes the next.
 */
#include "frame/SavesController.h"

#include "frame/states/InGameControllerBase.h"

void SavesController::SetGameController(InGameControllerBase* controller) {
    controller_ = controller;
    lastState_ = GameState::PrepareGame;
    // Dropped for a null controller too.
    stateChanged_.Reset();
    if (controller)
        stateChanged_ = controller->OnChangeInGameState.Subscribe([this](GameState state) { lastState_ = state; });
}
