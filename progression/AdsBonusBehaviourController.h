#pragma once

struct AdsBonusRemoteData {
    bool UseInGameElements = true;

    template <class V>
    void Fields(V& v) {
        v("UseInGameElements", UseInGameElements);
    }
};

// Whether in-game rewarded offers are created, tuned remotely ("adsBonusData").
class AdsBonusBehaviourController {
public:
    void OnTovikInitialized();

    AdsBonusRemoteData RemoteData;
};
