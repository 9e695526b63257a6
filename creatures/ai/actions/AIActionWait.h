#pragma once
#include "creatures/ai/AIActionBase.h"
#include "creatures/ai/actions/AIActionWaitConfig.h"

// In progress until waitTime of scaled game time has passed since it started.
class AIActionWait : public AIActionBase<AIActionWaitConfig> {
public:
    using AIActionBase::AIActionBase;

    void Start(AIContext& context) override;
    AIActionResult Update(AIContext& context, AIActionUpdateMode updateMode) override;

private:
    double currentWaitTime = 0;
};
