#pragma once
#include "creatures/ai/IAIAction.h"
#include "platform/core/Resources.h"

#include <memory>

// The configuration of an action kind, kept as a data asset; each makes new actions of its kind.
class AIActionBaseConfig : public platform::DataAsset {
public:
    virtual std::unique_ptr<IAIAction> CreateActionInstance() const = 0;
};
