#pragma once
#include "creatures/ai/AIActionBaseConfig.h"

// Walks to the target and follows it as it moves.
class AIActionGoToTargetConfig : public AIActionBaseConfig {
public:
    float allowedDistance = 1;         // how far the target may move from the walk's goal before it is renewed
    float destinationMaxDistance = 0;  // 0: to the target itself; else stops this far from it
    bool stopInNoInGameNarrativeStages = false;

    template <class V>
    void Fields(V& v) {
        v("allowedDistance", allowedDistance);
        v("destinationMaxDistance", destinationMaxDistance);
        v("stopInNoInGameNarrativeStages", stopInNoInGameNarrativeStages);
    }

    std::unique_ptr<IAIAction> CreateActionInstance() const override;
};
