#pragma once
#include "frame/states/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class IGameStateController;

// The level scene's controller: owns the game state and announces each change.
class InGameControllerBase : public platform::Component {
public:
    void Awake() override;
    // Raised in this run with each level controller as it awakes, before its state controller is set up.
    static platform::Event<InGameControllerBase*>& OnAwoken();
    void OnDestroy() override;

    ::GameState GameState() const { return gameState_; }
    // The only way to change the state; a change to the current state does nothing.
    void SetInGameState(::GameState newState);
    IGameStateController* StateController() const { return stateController_; }
    // Whether play waits for the first touch once the level is ready.
    virtual bool PlayStartsAtFirstTouch() const { return false; }

    platform::Event<::GameState> OnChangeInGameState;

protected:
    virtual void SetStateController();
    virtual void BeforeGameStateChange(::GameState oldState, ::GameState newState);
    virtual void AfterGameStateChange(::GameState oldState, ::GameState newState);

private:
    ::GameState gameState_ = ::GameState::PrepareGame;
    IGameStateController* stateController_ = nullptr;
};
