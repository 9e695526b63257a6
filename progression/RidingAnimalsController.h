#pragma once
#include "frame/states/GameState.h"

#include <string>
#include <vector>

class AllAnimalsConfig;

// The riding animals the player owns and the one mounted.
class RidingAnimalsController {
public:
    explicit RidingAnimalsController(AllAnimalsConfig* allAnimalsConfig);
    // On Finished, mounts that were only granted by advertisements are taken back.
    void OnGameStateChanged(GameState newState);

    AllAnimalsConfig* allAnimalsConfig;
    std::vector<std::string> ownedAnimals;
    std::vector<std::string> adsAnimals;
    std::string mounted;
};
