#pragma once
#include "creatures/ai/AIActionResult.h"

struct AIContext;

// One step of an AI sequence. The context is the unit's own: what an action sets in it stays.
class IAIAction {
public:
    virtual ~IAIAction() = default;
    virtual bool Available(AIContext& context) = 0;
    virtual void Start(AIContext& context) = 0;
    virtual AIActionResult Update(AIContext& context, AIActionUpdateMode updateMode) = 0;
    virtual void Release(AIContext& context) = 0;
};
