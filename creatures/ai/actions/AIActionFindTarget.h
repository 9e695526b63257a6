#pragma once
#include "creatures/ai/AIActionBase.h"
#include "creatures/ai/actions/AIActionFindTargetConfig.h"

class IUnit;

// Takes the player as the target while he is within reach (and in the unit's monster zone, when it has one).
class AIActionFindTarget : public AIActionBase<AIActionFindTargetConfig> {
public:
    using AIActionBase::AIActionBase;

    bool Available(AIContext& context) override;
    AIActionResult Update(AIContext& context, AIActionUpdateMode updateMode) override;

    IUnit* FindTarget(const AIContext& context) const;
};
