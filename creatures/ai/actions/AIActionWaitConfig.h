#pragma once
#include "creatures/ai/AIActionBaseConfig.h"

// Waits a while of game time.
class AIActionWaitConfig : public AIActionBaseConfig {
public:
    float waitTime = 5;

    template <class V>
    void Fields(V& v) {
        v("waitTime", waitTime);
    }

    std::unique_ptr<IAIAction> CreateActionInstance() const override;
};
