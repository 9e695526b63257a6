#pragma once
#include "frame/states/InGameControllerBase.h"
#include "platform/core/Event.h"

class FinishingController;
class IMainConstruction;
class InGameContext;

// The controller of building levels.
class InGameController : public InGameControllerBase {
public:
    void Awake() override;

    // The one on the controller's own object.
    ::FinishingController* FinishingController() const;
    ::InGameContext* InGameContext() const;
    IMainConstruction* MainConstruction() const;
    // Loads the active scene again by its name at the end of this frame, without the loading screen.
    void Restart();

protected:
    void AfterGameStateChange(::GameState oldState, ::GameState newState) override;

private:
    // Gives the main construction the level's layout, once it is in its slot.
    void SetUpMainConstruction(IMainConstruction* main);

    platform::Subscription mainConstructionWatch_;
};
