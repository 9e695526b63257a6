#pragma once
#include "creatures/ai/AIActionBase.h"
#include "creatures/ai/actions/AIActionEmptyConfig.h"

// Finished in the frame it starts, even when asked to end.
class AIActionEmpty : public AIActionBase<AIActionEmptyConfig> {
public:
    using AIActionBase::AIActionBase;
};
