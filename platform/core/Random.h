#pragma once
#include <cstdint>
#include <functional>

namespace platform {

// The random source of the current run. Integer draws are in [min, max) and never yield max (min when max <= min);
// float draws are in [min, max] and may yield either end. Tests seed it or replace it.
class Random {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();  // [0, 1]
    static void Seed(uint64_t seed);
    // Replaces the generator with a function returning 32 random bits; an empty function restores the default.
    static void SetSource(std::function<uint32_t()> source);
    static uint32_t NextBits();
};

}  // namespace platform
