/*
 * Draws random numbers for the current run. Value and both Range overloads take their bits from
 * NextBits, which calls the replacement source if one is set and otherwise steps a SplitMix
 * generator. Both are kept in RunState, so another run starts with its own clock seed and no
 * replacement.
 */
#include "platform/core/Random.h"

#include "platform/core/RunState.h"

#include <chrono>

namespace platform {
namespace {

struct SplitMix {
    uint64_t state;
    uint32_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }
};

// A run's source: seeded from the clock until a test seeds or replaces it.
struct RandomState {
    SplitMix generator{static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    std::function<uint32_t()> source;
};

SplitMix& Generator() {
    return RunState::Get<RandomState>().generator;
}

std::function<uint32_t()>& Source() {
    return RunState::Get<RandomState>().source;
}

}  // namespace

uint32_t Random::NextBits() {
    auto& source = Source();
    return source ? source() : Generator().Next();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because the difference can exceed an int: from -2000000000 to 2000000000
    // the span is 4000000000.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

float Random::Value() {
    // Keeps the top 24 bits, which a float holds exactly; 0xFFFFFFFF gives 16777215 / 16777215 =
    // 1.
    return static_cast<float>((NextBits() >> 8) / static_cast<double>((1u << 24) - 1));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

void Random::Seed(uint64_t seed) {
    Generator().state = seed;
}

void Random::SetSource(std::function<uint32_t()> source) {
    Source() = std::move(source);
}

}  // namespace platform
