/*
 * Brings a level controller up in a fixed order and carries out its state changes. Awake enters
 * the context slot, announces the controller and then gives it a quality controller and a state
 * controller. The latter drives the level through SetInGameState, which tells the before hook, the
 * event's handlers, the run's listener and the after hook, in that order.
 */
#include "frame/states/InGameControllerBase.h"

#include "frame/Game.h"
#include "frame/helpers/ActionExtensions.h"
#include "frame/kit/Tovik.h"
#include "frame/states/DefaultGameStateController.h"
#include "frame/states/IGameStateController.h"
#include "frame/states/IGameStateListener.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameQualityController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RunState.h"

namespace {
// Whether the application-loaded event was sent in this run.
struct LoadingTracked {
    // Held in the run's state, so further levels in the same run do not send it again.
    bool sent = false;
};
// The level controllers' awakening, heard in this run.
struct Awoken {
    platform::Event<InGameControllerBase*> event;
};
}  // namespace

platform::Event<InGameControllerBase*>& InGameControllerBase::OnAwoken() {
    return platform::RunState::Get<Awoken>().event;
}

void InGameControllerBase::Awake() {
    InGameContext::Enter(this);
    if (bool& sent = platform::RunState::Get<LoadingTracked>().sent; !sent) {
        Tovik::trackApplicationLoaded();
        sent = true;
    }
    // Handlers can already find the controller in its slot, but StateController() still gives
    // null.
    OnAwoken().Raise(this);
    if (!GetComponent<InGameQualityController>()) gameObject()->AddComponent<InGameQualityController>();
    SetStateController();
}

void InGameControllerBase::OnDestroy() {
    InGameContext::Leave(this);
}

void InGameControllerBase::SetStateController() {
    // A state controller already on the object takes precedence over the default one.
    stateController_ = GetComponent<IGameStateController>();
    if (!stateController_) stateController_ = gameObject()->AddComponent<DefaultGameStateController>();
    stateController_->Initialize(this);
}

void InGameControllerBase::SetInGameState(::GameState newState) {
    ::GameState oldState = gameState_;
    // Asking for Finished twice therefore starts the ending once.
    if (newState == oldState) return;
    BeforeGameStateChange(oldState, newState);
    // Stored before the handlers run, so GameState() gives them the new state; only the before
    // hook still sees the old one.
    gameState_ = newState;
    platform::Log::Info("Game state {0}", ToString(newState));
    ActionExtensions::SafeInvoke(OnChangeInGameState, newState);
    if (auto* listener = Game::GameStateListener()) listener->OnGameStateChanged(newState);
    AfterGameStateChange(oldState, newState);
}

void InGameControllerBase::BeforeGameStateChange(::GameState, ::GameState) {}
void InGameControllerBase::AfterGameStateChange(::GameState, ::GameState) {}
