#pragma once

// Enchanted tools boost paid by an advertisement.
struct EnchantedToolsRemoteData {
    bool use = false;  // take these values instead of the boost configuration's own
    bool infinite = true;
    float duration = 180;
    int miningCoefficient = 3;

    template <class V>
    void Fields(V& v) {
        v("use", use);
        v("infinite", infinite);
        v("duration", duration);
        v("miningCoefficient", miningCoefficient);
    }
};

struct RidingAnimalRemoteData {
    bool use = false;
    bool infinite = true;
    float duration = 180;
    float speedCoefficient = 1.3f;
    float speedVisual = 2;  // the gain the offer's text shows

    template <class V>
    void Fields(V& v) {
        v("use", use);
        v("infinite", infinite);
        v("duration", duration);
        v("speedCoefficient", speedCoefficient);
        v("speedVisual", speedVisual);
    }
};

struct BackpackRemoteData {
    bool use = false;
    bool infinite = true;
    float duration = 180;
    int multiplier = 2;

    template <class V>
    void Fields(V& v) {
        v("use", use);
        v("infinite", infinite);
        v("duration", duration);
        v("multiplier", multiplier);
    }
};

// The tuning of the boosts and money buttons that advertisements pay for; the field names are its JSON keys.
struct AdsBonusRemoteData {
    bool UseInGameElements = true;  // the in-level advertisement offers exist
    int DelayBetweenAds = 60;       // seconds the money-for-an-advertisement buttons stay hidden after one
    EnchantedToolsRemoteData eToolsData;
    RidingAnimalRemoteData rAnimalData;
    BackpackRemoteData backpackData;

    template <class V>
    void Fields(V& v) {
        v("UseInGameElements", UseInGameElements);
        v("DelayBetweenAds", DelayBetweenAds);
        v("eToolsData", eToolsData);
        v("rAnimalData", rAnimalData);
        v("backpackData", backpackData);
    }
};

// Holds the advertisement bonus tuning: built-in defaults, replaced once by the remote "adsBonusData". A remote
// value out of range (a duration not above 0, a factor below 1 or above 100) is logged and the local one kept.
// Readers take RemoteData() each time and keep no copy.
class AdsBonusBehaviourController {
public:
    void OnTovikInitialized();

    const AdsBonusRemoteData& RemoteData() const { return data; }

    AdsBonusRemoteData data;
};
