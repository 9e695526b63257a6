#pragma once

// The advertisement that may play while the loading screen covers a level switch.
class ILoadingInterstitial {
public:
    virtual ~ILoadingInterstitial() = default;
    // Shows the level-completed interstitial when one may be shown now; whether it did.
    virtual bool TryShowLevelCompleted() = 0;
};
