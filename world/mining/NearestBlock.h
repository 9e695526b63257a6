#pragma once
#include "platform/core/Math.h"

class ThingConfig;

// A zone's answer to which target is nearest: Empty when nothing is in reach.
struct NearestBlock {
    bool Successes = false;
    platform::Vector3 BlockPosition{0};
    ::ThingConfig* ThingConfig = nullptr;
    float BlockSize = 0;

    static NearestBlock Empty() { return {}; }
};
