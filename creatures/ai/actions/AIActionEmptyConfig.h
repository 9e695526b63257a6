#pragma once
#include "creatures/ai/AIActionBaseConfig.h"

// An action that does nothing and is done at once.
class AIActionEmptyConfig : public AIActionBaseConfig {
public:
    template <class V>
    void Fields(V&) {}

    std::unique_ptr<IAIAction> CreateActionInstance() const override;
};
