/*
 * Keeps the race's panels in step with the game state: they start hidden, and later changes arrive
 * through OnChangeInGameState after the base controller has handled them. Each panel reference may
 * be unset, so it is checked before use.
 */
#include "bridgerace/panels/BridgeRaceUIController.h"

#include "bridgerace/panels/BridgeDeathCommentPanel.h"
#include "bridgerace/panels/BridgeRaceRestartPanel.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/Canvas.h"

BLOCKYARD_REGISTER(BridgeRaceUIController);

void BridgeRaceUIController::Awake() {
    GameUIController::Awake();
    if (finishPanel) finishPanel->Deactivate();
    if (restartPanel) restartPanel->Deactivate();
    if (bridgeDeathCommentPanel) bridgeDeathCommentPanel->Deactivate();
}

void BridgeRaceUIController::OnChangeInGameState(::GameState state) {
    GameUIController::OnChangeInGameState(state);
    // Evaluated on each state change, so leaving PrepareGame also hides the hint.
    if (tapToStartPanel) tapToStartPanel->SetActive(state == ::GameState::PrepareGame);
    // A fallen player's restart would replay a race already completed: the level-end panel takes its place.
    if (state == ::GameState::Finished && restartPanel && restartPanel->gameObject()->activeSelf())
        restartPanel->Hide();
}
