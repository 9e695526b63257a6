#pragma once
#include "bridgerace/bots/BridgeBotBaseState.h"
#include "platform/core/Math.h"

// Stands for a while (the bot keeps the input direction it last had).
class BridgeBotWaitAIState : public BridgeBotBaseState {
public:
    platform::Vector2 delay{2, 5};

    template <class V>
    void Fields(V& v) {
        BridgeBotBaseState::Fields(v);
        v("delay", delay);
    }

    BridgeBotBaseState* NeedExitToNextState() override;
    void Enter(GroundItemZone* newActiveZone) override;
    bool AbleEnter() override { return true; }
    void CustomUpdate(float deltaTime) override;

    float ExitTime() const { return exitTime; }

private:
    float exitTime = 0;
};
