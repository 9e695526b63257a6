#pragma once
#include "bridgerace/bots/BridgeBotMovementController.h"
#include "bridgerace/items/GroundItemZone.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

class BridgeBotMovementController;
class BridgeGameBotAIController;
class GroundItemZone;

// One state of a bot's state machine; each decides when to hand over to which of its next states.
class BridgeBotBaseState : public platform::Component {
public:
    std::vector<platform::Ref<BridgeBotBaseState>> nextStates;

    template <class V>
    void Fields(V& v) {
        v("nextStates", nextStates);
    }

    virtual void Initialize(BridgeGameBotAIController* aiController);
    // The state to go to now, or none to stay.
    virtual BridgeBotBaseState* NeedExitToNextState() = 0;
    virtual void Enter(GroundItemZone* newActiveZone) { SetActiveZone(newActiveZone); }
    virtual bool AbleEnter() = 0;
    virtual void CustomUpdate(float deltaTime) = 0;
    virtual void Exit() {}
    virtual void ChangeCurrentBrain() {}

    void SetActiveZone(GroundItemZone* newZone) { activeZone = newZone; }
    GroundItemZone* ActiveZone() const { return activeZone.Get(); }
    BridgeGameBotAIController* AiController() const { return aiController.Get(); }
    BridgeBotMovementController* MovementController() const { return movementController.Get(); }
    const std::vector<platform::Ref<BridgeBotBaseState>>& NextStates() const { return nextStates; }
    // The first next state, in list order, that accepts the bot.
    BridgeBotBaseState* FindActiveInNextStates();
    // Every next state works in the given zone from now on.
    void HandZoneToNextStates(GroundItemZone* zone);

protected:
    platform::Ref<BridgeGameBotAIController> aiController;
    platform::Ref<BridgeBotMovementController> movementController;
    platform::Ref<GroundItemZone> activeZone;
    bool isInitialized = false;
};
