#pragma once
#include "frame/kit/TovikConfig.h"
#include "frame/kit/TovikGameConfig.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class KitStandIn;
}

// The kit's manager object: one per run, behind the `Tovik` facade. Here it drives the kit's
// local stand-in, configured by the kit settings.
class VxManager {
public:
    using OptionalText = std::optional<std::string>;

    // Created on first use, together with a fresh TovikConfig and the stand-in of the active kit settings.
    static VxManager& Instance();
    // Drops this run's instance (tests): the next Instance() starts anew, reading the settings again.
    static void ResetInstance();

    TovikConfig& Config() { return config_; }
    platform::KitStandIn& Kit() { return *kit_; }

    // Starts the kit with the start settings; it becomes initialised later, on its own.
    void Initialize(const TovikConfig& config);
    bool IsInitialized() const;
    // The kit's remote configuration once it is initialised; the defaults before.
    const TovikGameConfig& GameConfig();
    std::string GetLocalizedString(const std::string& key, const OptionalText& val1 = std::nullopt,
                                   const OptionalText& val2 = std::nullopt, const OptionalText& val3 = std::nullopt,
                                   const OptionalText& val4 = std::nullopt, const OptionalText& val5 = std::nullopt);

    void ShowBanner(bool fromOutside);
    bool BannerShown() const { return bannerShown_; }
    bool IsInterstitialAvailable(const std::string& place, int countdown);
    bool ShowInterstitial(const std::string& place, std::function<void()> onCloseCallback, int countdown,
                          bool withPopup);
    bool IsRewardedAvailable(const std::string& place);
    void ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback);

    void TrackRewardedOffer(const std::string& place, const std::string& extra);
    void TrackLevelStarted(const std::string& tag, int level, int score, int number, const std::string& extra1,
                           const std::string& extra2);
    void TrackLevelCompleted(const std::string& tag, int level, int score, int number, const std::string& extra1,
                             const std::string& extra2);
    void TrackTutorialStep(const std::string& tutorialName, const std::string& stepName);
    void TrackEvent(const std::string& eventName, int eventParam1, int eventParam2, const std::string& eventParam);
    void TrackEvent(const std::string& eventName, const std::string& eventParam, const std::string& eventParam2);
    void TrackSoftIncome(int amount, int total, const std::string& place, const std::string& extra);
    void TrackSoftOutcome(int amount, int total, const std::string& place, const std::string& extra);
    void TrackApplicationLoaded();

    std::string OpenSupportPage(const std::string& extra);
    std::string GetPrivacyPolicyLink();
    bool ShowRateAppPopup();
    void RevokeGdprConsent();
    std::optional<bool> IsGdprApplicable();

    ~VxManager();

private:
    VxManager();

    TovikConfig config_;
    std::shared_ptr<platform::KitStandIn> kit_;
    TovikGameConfig defaults_;
    std::optional<TovikGameConfig> remote_;
    bool bannerShown_ = false;
};
