/*
 * Groups the limits and switches for interstitial advertisements in one plain record with built-in
 * defaults, which a visitor can read or write through Fields.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

// Interstitial pacing, remotely tunable; the field names are the JSON keys.
struct InterstitialRemoteInfo {
    int firstInterstitialAppear = 90;
    int nextInterstitialAppear = 60;
    int freeInventoryToShowOnMine = 10;
    bool showOnMine = false;
    int countResourcesOnFactory = 10;
    bool showOnPutResources = false;
    bool showOnLevelCompleted = false;
    bool showOnPutResourcesOnMain = false;
    // Optional, so that no list at all can be told apart from an empty one.
    std::optional<std::vector<std::string>> narrativeKeys;

    // A new setting needs a line here as well as a member, or visitors will not see it; renaming a
    // key cuts it off from existing JSON.
    template <class V>
    void Fields(V& v) {
        v("firstInterstitialAppear", firstInterstitialAppear);
        v("nextInterstitialAppear", nextInterstitialAppear);
        v("freeInventoryToShowOnMine", freeInventoryToShowOnMine);
        v("showOnMine", showOnMine);
        v("countResourcesOnFactory", countResourcesOnFactory);
        v("showOnPutResources", showOnPutResources);
        v("showOnLevelCompleted", showOnLevelCompleted);
        v("showOnPutResourcesOnMain", showOnPutResourcesOnMain);
        v("narrativeKeys", narrativeKeys);
    }
};
