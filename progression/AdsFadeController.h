/*
 * Keeps the tuning of the advertisement notice together with a flag telling whether it was shown.
 * The member initialisers below apply as long as neither the config asset nor the remote record
 * supplies values. Info() returns a reference to the live data, so a later remote replacement
 * shows through it.
 */
#pragma once
#include "platform/core/Resources.h"

// The advertisement notice tuning; the field names are its JSON keys.
struct AdsFadeRemoteInfo {
    bool showAdsFade = true;
    int adsWindowType = 0;
    int adsReadDelay = 3;
    bool showTimer = true;
    int nextAdsType = -1;
    int nextAdsReadDelay = 3;

    template <class V>
    void Fields(V& v) {
        v("showAdsFade", showAdsFade);
        v("adsWindowType", adsWindowType);
        v("adsReadDelay", adsReadDelay);
        v("showTimer", showTimer);
        v("nextAdsType", nextAdsType);
        v("nextAdsReadDelay", nextAdsReadDelay);
    }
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

    const AdsFadeRemoteInfo& Info() const { return data; }
    bool ShowedOnce() const { return showedOnce_; }
    void SetShowedOnce(bool value) { showedOnce_ = value; }
    void MarkAsShowed() { showedOnce_ = true; }

    AdsFadeRemoteInfo data;

private:
    // Held in memory only, so a new controller starts at false; MarkAsShowed can only set it,
    // while SetShowedOnce can also clear it.
    bool showedOnce_ = false;
};
