#pragma once
#include "platform/core/Resources.h"

// The advertisement notice tuning; its members belong to the countdown panel that is not built yet.
struct AdsFadeRemoteInfo {
    template <class V>
    void Fields(V&) {}
};

// "Configs/AdsFadeConfig".
class AdsFadeConfig : public platform::DataAsset {
public:
    AdsFadeRemoteInfo AdsFadeInfo;

    template <class V>
    void Fields(V& v) {
        v("AdsFadeInfo", AdsFadeInfo);
    }
};

class AdsFadeController {
public:
    static constexpr const char* CONFIG_PATH = "Configs/AdsFadeConfig";

    AdsFadeController();
    void OnTovikInitialized();

    AdsFadeRemoteInfo data;
};
