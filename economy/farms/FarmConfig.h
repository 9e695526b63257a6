#pragma once
#include "platform/core/Resources.h"

class ThingConfig;
namespace platform {
class Sprite;
}

// A farm's settings: the one kind it stores and its capacity.
class FarmConfig : public platform::DataAsset {
public:
    ThingConfig* EstimatedThing = nullptr;
    int SlotsCount = 50;
    platform::Sprite* FarmIcon = nullptr;

    template <class V>
    void Fields(V& v) {
        v("EstimatedThing", EstimatedThing);
        v("SlotsCount", SlotsCount);
        v("FarmIcon", FarmIcon);
    }
};
