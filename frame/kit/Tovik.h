/*
 * Declares a stateless set of static calls, so game code can reach the kit without holding a
 * manager object. Start the kit through TovikApp::init first if remote values are needed, since
 * gameConfig works earlier but then gives defaults.
 */
#pragma once
#include "frame/kit/TovikGameConfig.h"

#include <functional>
#include <optional>
#include <string>

// The game's one way to the publisher's kit; every member forwards to VxManager::Instance().
class Tovik {
public:
    using OptionalText = std::optional<std::string>;

    // The reference points into the manager and is valid only while that manager lives. Ask again
    // after the kit has started, because one taken earlier still refers to the defaults.
    static const TovikGameConfig& gameConfig();
    static bool isInitialized();
    static void showBanner();
    static bool isInterstitialAvailable(const std::string& place, int countdown);
    // An empty callback is allowed: the manager tests it before calling.
    static bool showInterstitial(const std::string& place, std::function<void()> onCloseCallback, int countdown);
    static bool isRewardedAvailable(const std::string& place);
    // The callback goes to the kit as given, and its bool comes from the kit.
    static void showRewarded(const std::string& place, std::function<void(bool)> onCloseCallback);
    static void trackRewardedOffer(const std::string& place, const std::string& extra);
    static std::string OpenSupportPage(const std::string& extra);
    static std::string GetPrivacyPolicyLink();
    static void trackLevelStarted(const std::string& tag, int level);
    static void trackLevelCompleted(const std::string& tag, int level, int score);
    static void trackTutorialStep(const std::string& tutorialName, const std::string& stepName);
    // The numbers are sent as param1 and param2 and the text as param, so a handler must tell this
    // form from the text-only one by its fields.
    static void trackEvent(const std::string& eventName, int eventParam1, int eventParam2,
                           const std::string& eventParam);
    static void trackEvent(const std::string& eventName, const std::string& eventParam);
    static void trackSoftIncome(int amount, int total);
    static void trackSoftIncome(int amount, int total, const std::string& place);
    static void trackSoftOutcome(int amount, int total);
    static void trackSoftOutcome(int amount, int total, const std::string& place);
    static void trackApplicationLoaded();
    static bool showRateAppPopup();
    static void revokeGdprConsent();
    static std::optional<bool> isGdprApplicable();
    static std::string getLocalizedString(const std::string& key, const OptionalText& val1 = std::nullopt,
                                          const OptionalText& val2 = std::nullopt,
                                          const OptionalText& val3 = std::nullopt,
                                          const OptionalText& val4 = std::nullopt,
                                          const OptionalText& val5 = std::nullopt);
};
