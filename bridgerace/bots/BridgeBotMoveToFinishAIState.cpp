/*
 * Steers the bot to the finish zone's destination point on every update, after looking that zone
 * up once in Initialize. Without a finish zone, a destination transform or a movement controller,
 * the update leaves the bot's input untouched.
 */
#include "bridgerace/bots/BridgeBotMoveToFinishAIState.h"

#include "bridgerace/bots/BridgeBotMovementController.h"
#include "bridgerace/course/BridgeRaceFinishZone.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"

BLOCKYARD_REGISTER(BridgeBotMoveToFinishAIState);

void BridgeBotMoveToFinishAIState::Initialize(BridgeGameBotAIController* controller) {
    BridgeBotBaseState::Initialize(controller);
    finishZone = InGameContext::Find<BridgeRaceFinishZone>();
}

void BridgeBotMoveToFinishAIState::CustomUpdate(float) {
    if (finishZone && finishZone->DestinationTransform() && movementController)
        movementController->MoveToDestination(finishZone->DestinationTransform()->position());
}
