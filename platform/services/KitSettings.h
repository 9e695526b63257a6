#pragma once
#include "platform/core/Json.h"

#include <map>
#include <string>

namespace platform {

class ReadContext;

// When an advertisement placement can be shown: always, never, or a number of seconds after its last close.
struct AdAvailability {
    enum class Mode { Always, Never, AfterClose };
    Mode mode = Mode::Always;
    double seconds = 0;

    void ReadJson(const Json& j, ReadContext& ctx);
    Json WriteJson() const;
};

// Settings of the publisher kit's local stand-in: "kit_settings.json" in the data folder, or the file named on
// the command line. Every member has a built-in default, so a missing file is no error. The file names are
// confined to their folders (see IsConfinedName).
struct KitSettings {
    double initDelaySeconds = 0;                              // real seconds until the kit reports itself ready
    std::string remoteConfigFile = "kit_remote_config.json";  // relative names are in the data folder
    std::string analyticsFile = "kit_analytics.jsonl";        // relative names are in the data folder
    std::string stringsTable = "KitStrings";                  // a table in the resources folder
    double interstitialSeconds = 3;                           // countdown before an interstitial can be closed
    double rewardedSeconds = 5;                               // countdown before a reward can be claimed
    AdAvailability adDefault;
    std::map<std::string, AdAvailability> adPlacements;
    std::string headlessAds = "claim";  // what the headless placeholder does: "claim" or "close"
    bool rateAppPopupShown = true;
    bool gdprApplicable = false;
    std::string privacyPolicyLink;
    std::string supportPageLink;
    // The publisher's application keys and secrets: build settings, never logged.
    std::string androidAppKey;
    std::string androidAppSecret;
    std::string iosAppKey;
    std::string iosAppSecret;
    // The game server of the cloud save (none without a host; a host named without a port is reached on the
    // HTTPS port); the key is a secret, never logged.
    std::string gameServerScheme = "https";
    std::string gameServerHost;
    int gameServerPort = 443;
    std::string gameServerKey;
    double gameServerTimeoutSeconds = 10;
    // The local sign-in: its answer ("success", "failure" or "cancel"), whether the platform's sign-in service
    // counts as available (else the device path is taken), and the files of its account and install secret.
    std::string signInOutcome = "success";
    bool signInServiceAvailable = true;
    std::string signInAccountFile = "local_account.json";
    std::string installSecretFile = "install_secret";

    template <class V>
    void Fields(V& v) {
        v("initDelaySeconds", initDelaySeconds);
        v("remoteConfigFile", remoteConfigFile);
        v("analyticsFile", analyticsFile);
        v("stringsTable", stringsTable);
        v("interstitialSeconds", interstitialSeconds);
        v("rewardedSeconds", rewardedSeconds);
        v("adDefault", adDefault);
        v("adPlacements", adPlacements);
        v("headlessAds", headlessAds);
        v("rateAppPopupShown", rateAppPopupShown);
        v("gdprApplicable", gdprApplicable);
        v("privacyPolicyLink", privacyPolicyLink);
        v("supportPageLink", supportPageLink);
        v("androidAppKey", androidAppKey);
        v("androidAppSecret", androidAppSecret);
        v("iosAppKey", iosAppKey);
        v("iosAppSecret", iosAppSecret);
        v("gameServerScheme", gameServerScheme);
        v("gameServerHost", gameServerHost);
        v("gameServerPort", gameServerPort);
        v("gameServerKey", gameServerKey);
        v("gameServerTimeoutSeconds", gameServerTimeoutSeconds);
        v("signInOutcome", signInOutcome);
        v("signInServiceAvailable", signInServiceAvailable);
        v("signInAccountFile", signInAccountFile);
        v("installSecretFile", installSecretFile);
    }

    const AdAvailability& AvailabilityOf(const std::string& placement) const;
    // The path of a name in the data folder; "" for a name that is not confined to it.
    static std::string ResolveDataPath(const std::string& name);
    // A relative name without "." or ".." parts: it cannot leave the folder it is read in.
    static bool IsConfinedName(const std::string& name);

    // The cap on the kit's settings and remote configuration files.
    static constexpr size_t MAX_FILE_BYTES = 1 << 20;
    // Reads the file; a missing file gives the defaults, a broken one is logged and gives the defaults.
    static KitSettings Load(const std::string& path);
    // The command line's file when one was given, else the data folder's "kit_settings.json".
    static KitSettings LoadActive();
    static void SetOverridePath(const std::string& path);
    static std::string ActivePath();
};

}  // namespace platform
