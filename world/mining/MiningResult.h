#pragma once
#include "platform/core/Math.h"

class ThingConfig;

// The outcome of one hit; Empty when nothing was mined.
struct MiningResult {
    bool Successes = false;
    int SpawnedCount = 0;
    platform::Vector3 BlockPosition{0};
    ::ThingConfig* ThingConfig = nullptr;

    static MiningResult Empty() { return {}; }
};
