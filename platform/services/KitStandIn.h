#pragma once
#include "platform/core/Json.h"
#include "platform/services/KitAds.h"
#include "platform/services/KitAnalytics.h"
#include "platform/services/KitSettings.h"
#include "platform/services/KitStrings.h"
#include "platform/services/LocalSignIn.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

// What the game hands the kit when it starts it.
struct KitStart {
    std::string appKey;  // never logged
    std::string language = "English";
};

// The native side of the publisher's kit, as a local stand-in: initialisation after a delay, the remote
// configuration from a local JSON file, placeholder advertisements, analytics to a local file, localised
// strings from the resources, and local answers for the rate-the-app popup, consent, privacy and support.
// Real time is the engine's unscaled time; the engine ticks the stand-in once a frame (KitStandInSystem).
class KitStandIn : public std::enable_shared_from_this<KitStandIn> {
public:
    explicit KitStandIn(KitSettings settings);

    const KitSettings& Settings() const { return settings_; }

    // Starts the kit; it reports itself initialised once the delay has passed (at once without one).
    void Initialize(const KitStart& start);
    bool IsStarted() const { return started_; }
    bool IsInitialized() const { return initialized_; }
    // The remote configuration as read at start: an object, empty when the file is absent or broken.
    const Json& RemoteConfig() const { return remoteConfig_; }

    bool IsAdAvailable(const std::string& placement) const;
    bool ShowAd(AdKind kind, const std::string& placement, KitAds::CloseCallback onClose);
    KitAds& Ads() { return ads_; }
    LocalSignIn& SignIn() { return signIn_; }

    void Track(const std::string& event, const Json& fields) { analytics_.Track(event, fields); }
    std::string Localize(const std::string& key, const KitStrings::Values& values) const;

    bool ShowRateAppPopup();
    void RevokeGdprConsent();
    bool ConsentRevoked() const { return consentRevoked_; }
    std::optional<bool> IsGdprApplicable() const { return settings_.gdprApplicable; }
    std::string PrivacyPolicyLink() const { return settings_.privacyPolicyLink; }
    // Opens the support page when it is an http or https link; returns the link.
    std::string OpenSupportPage(const std::string& extra);

    // Once a frame, on the main thread.
    void Tick();
    // Makes sure the current engine ticks this stand-in.
    void AttachToEngine();

private:
    static double Now();
    void ReadRemoteConfig();

    KitSettings settings_;
    KitAds ads_;
    KitAnalytics analytics_;
    KitStrings strings_;
    LocalSignIn signIn_;
    Json remoteConfig_ = Json::object();
    bool started_ = false;
    bool initialized_ = false;
    double startTime_ = 0;
    bool consentRevoked_ = false;
};

}  // namespace platform
