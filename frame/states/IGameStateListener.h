#pragma once
#include "frame/states/GameState.h"

// A service of the run told of each level state change, after the level's OnChangeInGameState handlers.
class IGameStateListener {
public:
    virtual ~IGameStateListener() = default;
    virtual void OnGameStateChanged(GameState newState) = 0;
};
