#pragma once
#include "platform/core/Resources.h"

class SoundEventConfig;

// A family of thing kinds: kinds of one family share a backpack, and mining them sounds and sparkles alike.
class ThingType : public platform::DataAsset {
public:
    SoundEventConfig* MiningSound = nullptr;
    platform::Template* ParticleObject = nullptr;

    template <class V>
    void Fields(V& v) {
        v("MiningSound", MiningSound);
        v("ParticleObject", ParticleObject);
    }
};
