/*
 * Cycles the camera through the racers, one key press at a time.
 */
#include "bridgerace/BridgeDebugHelper.h"

#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Registration.h"
#include "platform/input/Input.h"
#include "player/units/PlayerMovement.h"

BLOCKYARD_REGISTER(BridgeDebugHelper);

void BridgeDebugHelper::Update() {
    const GameConfig* config = Game::GameConfig();
    if (!config || !config->UseDebugPanel || players.empty() || !platform::Input::GetKeyDown(platform::KeyCode::C))
        return;
    // Wraps round: with three racers, 0, 1, 2, then 0. The index moves on even if that racer is
    // gone, so the next press gets past an empty slot.
    current = (current + 1) % static_cast<int>(players.size());
    if (!cam || !players[current]) return;
    cam->follow = players[current]->transform();
    cam->lookAt = players[current]->transform();
}
