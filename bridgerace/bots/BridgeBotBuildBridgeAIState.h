#pragma once
#include "bridgerace/bots/BridgeBotBaseState.h"
#include "bridgerace/course/BridgeController.h"
#include "platform/core/Event.h"

class BackPackController;
class BridgeController;
class ThingConfig;

// Builds a bridge out of the bot's zone with what it carries; once it has placed a step it sticks to that bridge.
class BridgeBotBuildBridgeAIState : public BridgeBotBaseState {
public:
    float researchBridgeDelay = 0.5f;

    template <class V>
    void Fields(V& v) {
        BridgeBotBaseState::Fields(v);
        v("researchBridgeDelay", researchBridgeDelay);
    }

    void Initialize(BridgeGameBotAIController* controller) override;
    BridgeBotBaseState* NeedExitToNextState() override;
    void Enter(GroundItemZone* newActiveZone) override;
    bool AbleEnter() override;
    void CustomUpdate(float deltaTime) override;
    void Exit() override;

    BridgeController* ActiveBridge() const { return activeBridge.Get(); }
    bool ResearchBridge() const { return researchBridge; }
    // The last exit bridge holding a step of the bot's kind; else the one with the fewest foreign steps, the
    // nearer on a tie.
    BridgeController* BetterBridge();

private:
    void MoveOnToNextZone();

    platform::Ref<BackPackController> backPack;
    platform::Ref<BridgeController> activeBridge;
    const ThingConfig* estimatedThingConfig = nullptr;
    bool researchBridge = true;
    float nextResearchBridgeTime = 0;
    platform::Subscription thingRemoved_;
};
