#pragma once
#include "frame/states/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class InGameControllerBase;

// The level save files' owner. Here it follows the level controller's states; the save files, the reload on a
// biome change and the auto-save routine come with the saves.
class SavesController {
public:
    void SetGameController(InGameControllerBase* controller);
    InGameControllerBase* GameController() const { return controller_.Get(); }
    GameState LastState() const { return lastState_; }

private:
    platform::Ref<InGameControllerBase> controller_;
    platform::Subscription stateChanged_;
    GameState lastState_ = GameState::PrepareGame;
};
