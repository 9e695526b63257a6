#pragma once
#include "platform/core/Math.h"
#include "platform/core/Resources.h"

// A bot's brain: how many things it gathers before it builds, and how often it goes for the nearest one.
class BridgeBotAIConfig : public platform::DataAsset {
public:
    platform::Vector2 ThingsCountToBridge{2, 4};
    float ChanceToSmartPick = 0;

    template <class V>
    void Fields(V& v) {
        v("ThingsCountToBridge", ThingsCountToBridge);
        v("ChanceToSmartPick", ChanceToSmartPick);
    }
};
