/*
 * Counts down a random time and then lets the bot move on. The zone is handed to the next states
 * in the update where the time runs out, one frame before NeedExitToNextState looks for a
 * successor among them.
 */
#include "bridgerace/bots/BridgeBotWaitAIState.h"

#include "platform/core/Random.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(BridgeBotWaitAIState);

void BridgeBotWaitAIState::Enter(GroundItemZone* newActiveZone) {
    BridgeBotBaseState::Enter(newActiveZone);
    // With a delay of 2 and 5 the draw runs from 200 to 600, giving 2 to 6 seconds.
    exitTime = platform::Random::Range(100 * delay.x, 100 * (delay.y + 1)) / 100;
}

void BridgeBotWaitAIState::CustomUpdate(float deltaTime) {
    exitTime -= deltaTime;
    if (exitTime <= 0) HandZoneToNextStates(ActiveZone());
}

BridgeBotBaseState* BridgeBotWaitAIState::NeedExitToNextState() {
    return exitTime > 0 ? nullptr : FindActiveInNextStates();
}
