#pragma once
#include "platform/core/Resources.h"

#include <string>
#include <vector>

struct ResellerData {
    int sellPrice = 1;

    template <class V>
    void Fields(V& v) {
        v("sellPrice", sellPrice);
    }
};

// The reseller's tuning authored for the build (GameConfig.ResellerDataConfig).
class ResellerDataConfig : public platform::DataAsset {
public:
    ResellerData Data;

    template <class V>
    void Fields(V& v) {
        v("Data", Data);
    }
};

// The reseller's data: the authored one, replaced by the remote text "resellerData".
class ResellerRemoteController {
public:
    ResellerRemoteController();
    void OnTovikInitialized();

    ResellerData data;
};
