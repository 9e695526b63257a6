/*
 * Forwards a restart request to the game's levels controller through a method registered by name;
 * with no controller, the request does nothing.
 */
#include "bridgerace/panels/BridgeRaceRestartPanel.h"

#include "frame/Game.h"
#include "frame/levels/LevelsController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Registration.h"
#include "platform/ui/Canvas.h"

BLOCKYARD_REGISTER(BridgeRaceRestartPanel);
BLOCKYARD_REGISTER_METHOD(BridgeRaceRestartPanel, RestartLevel);

void BridgeRaceRestartPanel::RestartLevel() {
    if (::LevelsController* levels = Game::LevelsController()) levels->RestartLevel();
}
