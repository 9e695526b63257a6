#pragma once
#include "creatures/ai/AIActionBase.h"
#include "creatures/ai/actions/AIActionGoToTargetConfig.h"
#include "platform/core/Math.h"

// Walks to the context's target; done once the unit reaches its walk's goal (or the steering has stopped short of
// it). The goal is renewed when the target has moved away from where it stood when the goal was set.
class AIActionGoToTarget : public AIActionBase<AIActionGoToTargetConfig> {
public:
    static constexpr float REACH_DISTANCE = 0.2f;
    static constexpr float MIN_ALLOWED_DISTANCE = 0.5f;

    using AIActionBase::AIActionBase;

    bool Available(AIContext& context) override;
    void Start(AIContext& context) override;
    AIActionResult Update(AIContext& context, AIActionUpdateMode updateMode) override;
    void Release(AIContext& context) override;

    // The target's position, or the point short of it by destinationMaxDistance (the unit's own when nearer).
    platform::Vector3 WalkPoint(const AIContext& context) const;

private:
    void WalkToTarget(AIContext& context);

    platform::Vector3 targetAt{0};
};
