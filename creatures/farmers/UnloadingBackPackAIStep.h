#pragma once
#include "creatures/farmers/BaseFarmerAIStep.h"
#include "platform/core/Event.h"

class CharacterAnimatorController;

// Takes the worker home to its stand spot, where the farm pulls the things out of its backpack, or to a sit spot
// while the farm is full.
class UnloadingBackPackAIStep : public BaseFarmerAIStep {
public:
    static constexpr float SQR_SIT_DISTANCE = 0.5f;
    static constexpr float MIN_THINK_JITTER = 0.04f;
    static constexpr float MAX_THINK_JITTER = 0.15f;

    void Initialize(FarmController* originFarm, platform::GameObject* unit, BaseFarmerAIStep* newNextStep,
                    int farmerIndex, float thinkDelay) override;
    bool AbleExit() override;
    void Enter() override;
    void Think() override;
    void Exit() override;
    void TryStand();

    bool IsSit() const { return isSit; }

private:
    void SetSit(bool sit);

    platform::Ref<CharacterAnimatorController> characterAnimatorController;
    // The sit spot the worker walks to; the sit test measures against it.
    std::optional<platform::Vector3> chosenSitPoint;
    bool isSit = false;
    float nextLogicTime = 0;
    platform::Subscription zoneSubscription;
    platform::Subscription climbChangeSubscription;
};
