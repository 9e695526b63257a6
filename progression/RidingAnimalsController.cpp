#include "progression/RidingAnimalsController.h"

#include <algorithm>

RidingAnimalsController::RidingAnimalsController(AllAnimalsConfig* config) : allAnimalsConfig(config) {}

void RidingAnimalsController::OnGameStateChanged(GameState newState) {
    if (newState != GameState::Finished || ownedAnimals.empty()) return;
    bool onlyFromAds = std::all_of(ownedAnimals.begin(), ownedAnimals.end(), [this](const std::string& a) {
        return std::find(adsAnimals.begin(), adsAnimals.end(), a) != adsAnimals.end();
    });
    if (!onlyFromAds) return;
    ownedAnimals.clear();
    mounted.clear();
}
