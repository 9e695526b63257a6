#pragma once
#include "platform/core/Math.h"

class SoundEventConfig;

// What killing a creature pays: money with the "trash" tag, coins flying from the creature to the counter, the
// "+count" label and the kill's sound.
class KillReward {
public:
    static constexpr const char* MONEY_PLACE = "trash";

    static void Pay(const platform::Vector3& worldPosition, int count, SoundEventConfig* sound);
};
