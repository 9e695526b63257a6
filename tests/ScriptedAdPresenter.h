#pragma once
#include "platform/services/AdPresenter.h"

#include <vector>

// Plays the player's side of the advertisement placeholder as a test scripts it.
class ScriptedAdPresenter : public platform::AdPresenter {
public:
    platform::AdAction action = platform::AdAction::None;  // answered on every frame
    std::vector<platform::AdView> opened;
    int closes = 0;
    int updates = 0;

    void Open(const platform::AdView& view) override { opened.push_back(view); }
    platform::AdAction Update(const platform::AdView&) override {
        ++updates;
        return action;
    }
    void Close() override { ++closes; }
};
