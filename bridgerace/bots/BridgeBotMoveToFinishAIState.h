/*
 * An end state: it never names a successor, and it admits only a bot without an active zone, the
 * reverse of the collecting state's test.
 */
#pragma once
#include "bridgerace/bots/BridgeBotBaseState.h"

class BridgeRaceFinishZone;

// Past the last floor: runs to the finish.
class BridgeBotMoveToFinishAIState : public BridgeBotBaseState {
public:
    void Initialize(BridgeGameBotAIController* controller) override;
    BridgeBotBaseState* NeedExitToNextState() override { return nullptr; }
    bool AbleEnter() override { return ActiveZone() == nullptr; }
    void CustomUpdate(float deltaTime) override;

private:
    platform::Ref<BridgeRaceFinishZone> finishZone;
};
