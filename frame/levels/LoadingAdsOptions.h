#pragma once

// Whether a level load may first offer the level-completed interstitial.
struct LoadingAdsOptions {
    bool WithAds = true;
};
