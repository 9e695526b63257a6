#pragma once
#include <cstdint>

// The moment at which an interstitial advertisement is offered.
enum class InterstitialType : int32_t {
    Mining = 0,
    PutResources = 1,
    LevelCompleted = 2,
    PutResourcesOnMainBuilding = 3,
    Narrative = 4,
    PVEReward = 5
};
