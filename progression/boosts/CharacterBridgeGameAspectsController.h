#pragma once
#include "progression/boosts/CharacterAspectsController.h"

// The boosts of the bridge-race character: restored and announced, but never activated, counted down, saved on
// a timer or dropped at a state change. A boost added and saved here takes effect in the next main level.
class CharacterBridgeGameAspectsController : public CharacterAspectsController {
public:
    bool ActivateAspects() const override { return false; }
    void OnChangeInGameState(GameState) override {}

protected:
    void Tick(float) override {}
};
