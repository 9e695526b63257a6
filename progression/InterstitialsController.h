#pragma once
#include "frame/levels/ILoadingInterstitial.h"
#include "frame/prefs/PlayerPrefsIntValue.h"
#include "platform/core/Event.h"
#include "progression/InterstitialRemoteInfo.h"
#include "progression/InterstitialType.h"

#include <chrono>
#include <functional>
#include <string>

// Paces the kit's interstitial advertisements: when one may be shown, its placement, the count shown, and how
// long the last one took.
class InterstitialsController : public ILoadingInterstitial {
public:
    static constexpr const char* CONFIG_PATH = "Configs/InterstitialsConfig";

    InterstitialsController();
    void OnTovikInitialized();

    bool AbleShow(InterstitialType type) const;
    void ShowInterstitial(InterstitialType type);
    bool TryShowLevelCompleted() override;
    void UpdateNextInterstitialTime();
    static std::string GetPlaceName(InterstitialType type);
    bool HasNarrativeKey(const std::string& key) const;

    int CountPutResourcesToShow() const { return info.countResourcesOnFactory; }
    int CountFreeBackpackSlotsToShow() const { return info.freeInventoryToShowOnMine; }
    bool ShowAdsOnPutOnMainBuilding() const { return info.showOnPutResourcesOnMain; }
    int CountOfShowsInterstitials() const { return countOfShowsInterstitials.Value(); }
    void SetCountOfShowsInterstitials(int value) { countOfShowsInterstitials.SetValue(value); }
    bool NarrativeDisableValue() const { return narrativeDisableValue_; }
    void SetNarrativeDisableValue(bool value) { narrativeDisableValue_ = value; }
    float NextAllowShowInterstitialTime() const { return nextAllowShowInterstitialTime; }

    platform::Event<int> OnInterstitialTimePassed;
    // The countdown overlay listens: it runs its notice, then calls the given callback; with no listener the
    // advertisement is asked for at once.
    platform::Event<std::function<void()>> OnAdsNoticeRequested;
    // Raised first when the kit reports an interstitial closed; the overlay goes away on it.
    platform::Event<> OnInterstitialClosed;
    InterstitialRemoteInfo info;

private:
    void OnCloseInterstitial();

    PlayerPrefsIntValue countOfShowsInterstitials;
    float nextAllowShowInterstitialTime = 0;
    std::chrono::system_clock::time_point interstitialAppearTime;
    bool narrativeDisableValue_ = false;
};
