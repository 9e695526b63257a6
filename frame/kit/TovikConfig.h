#pragma once
#include <string>

// The start settings handed to the publisher's kit.
struct TovikConfig {
    std::string appKey;  // never logged
    std::string overrideSystemLanguage = "English";
    int overrideAnalyticSegment = -1;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
};
