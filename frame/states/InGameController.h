#pragma once
#include "frame/states/InGameControllerBase.h"
#include "platform/core/Object.h"

class FinishingController;
class IMainConstruction;
class InGameContext;

// The controller of building levels.
class InGameController : public InGameControllerBase {
public:
    void Awake() override;

    ::FinishingController* FinishingController() const { return finishingController_.Get(); }
    ::InGameContext* InGameContext() const;
    IMainConstruction* MainConstruction() const { return mainConstruction_.Get(); }

protected:
    void AfterGameStateChange(::GameState oldState, ::GameState newState) override;

private:
    void AddEnvironmentController();
    static void AddMainPatternQuestObserver(platform::GameObject* patternObject);

    platform::Ref<::FinishingController> finishingController_;
    platform::Ref<IMainConstruction> mainConstruction_;
};
