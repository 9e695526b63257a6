#pragma once
#include "platform/core/Resources.h"
#include "progression/InterstitialRemoteInfo.h"

// The interstitial pacing authored for the build ("Configs/InterstitialsConfig").
class InterstitialsConfig : public platform::DataAsset {
public:
    InterstitialRemoteInfo InterstitialsInfo;

    template <class V>
    void Fields(V& v) {
        v("InterstitialsInfo", InterstitialsInfo);
    }
};
