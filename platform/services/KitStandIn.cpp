/*
 * Joins settings, advertisements, analytics, strings and sign-in into one object driven by the
 * engine's frames. Initialize loads the strings and the remote configuration and attaches the
 * object to the engine. From then on Tick ends the start delay and drives the advertisements and
 * the sign-in, whose callbacks wait for it. The delay and the advertisements share the clock of
 * Now.
 */
#include "platform/services/KitStandIn.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Browser.h"
#include "platform/services/KitStandInSystem.h"

#include <filesystem>

namespace platform {

// The class declares settings_ before the parts that read it, so it is built first. The parts must
// take settings_ and not the parameter, which has been moved from by then.
KitStandIn::KitStandIn(KitSettings settings)
    : settings_(std::move(settings)),
      ads_(settings_),
      analytics_(KitSettings::ResolveDataPath(settings_.analyticsFile)),
      signIn_(settings_) {}

double KitStandIn::Now() {
    return Time::unscaledTimeAsDouble();
}

void KitStandIn::Initialize(const KitStart& start) {
    if (started_) {
        Log::Warning("Kit stand-in: already started");
        return;
    }
    started_ = true;
    startTime_ = Now();
    Log::Info("Kit stand-in starts (language {}, an application key {})", start.language,
              start.appKey.empty() ? "not set" : "set");
    strings_.Load(settings_.stringsTable, start.language);
    ReadRemoteConfig();
    AttachToEngine();
    // Without a delay the kit is ready before this call returns. With a delay of 2, the first Tick
    // at least 2 seconds after startTime_ sets the flag.
    if (settings_.initDelaySeconds <= 0) initialized_ = true;
}

void KitStandIn::ReadRemoteConfig() {
    // Reset first, so that each early return below leaves an empty object.
    remoteConfig_ = Json::object();
    std::string path = KitSettings::ResolveDataPath(settings_.remoteConfigFile);
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        Log::Info("Kit stand-in: no remote configuration file, using the defaults");
        return;
    }
    std::string text, error;
    const bool read = ReadRegularFile(path, text, KitSettings::MAX_FILE_BYTES, &error) == ReadStatus::Ok;
    auto json = read ? ParseJson(text, &error) : std::nullopt;
    if (!json || !json->is_object()) {
        Log::Error("Kit stand-in: the remote configuration \"{}\" cannot be read ({}): using the defaults", path,
                   error.empty() ? "not an object" : error);
        return;
    }
    remoteConfig_ = std::move(*json);
}

void KitStandIn::AttachToEngine() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    engine->GetOrAddSystem<KitStandInSystem>().SetStandIn(weak_from_this());
}

bool KitStandIn::IsAdAvailable(const std::string& placement) const {
    return ads_.IsAvailable(placement, Now());
}

bool KitStandIn::ShowAd(AdKind kind, const std::string& placement, KitAds::CloseCallback onClose) {
    // Repeated here because there may have been no engine, or a different one, when Initialize
    // ran; without ticks the close callback would not run.
    AttachToEngine();
    return ads_.Show(kind, placement, std::move(onClose), Now());
}

std::string KitStandIn::Localize(const std::string& key, const KitStrings::Values& values) const {
    return strings_.Get(key, values);
}

bool KitStandIn::ShowRateAppPopup() {
    Log::Info("Kit stand-in: rate-the-app popup {}", settings_.rateAppPopupShown ? "shown" : "not shown");
    return settings_.rateAppPopupShown;
}

void KitStandIn::RevokeGdprConsent() {
    consentRevoked_ = true;
    Log::Info("Kit stand-in: privacy consent withdrawn");
}

std::string KitStandIn::OpenSupportPage(const std::string& /*extra*/) {
    const std::string& link = settings_.supportPageLink;
    if (link.empty())
        Log::Info("Kit stand-in: no support page is set");
    else
        Browser::OpenUrl(link);
    return link;
}

void KitStandIn::Tick() {
    double now = Now();
    // Done before the advertisements and the sign-in, so their callbacks in this tick already find
    // the kit initialised.
    if (started_ && !initialized_ && now - startTime_ >= settings_.initDelaySeconds) {
        initialized_ = true;
        Log::Info("Kit stand-in: initialised");
    }
    ads_.Tick(now);
    signIn_.Tick();
}

}  // namespace platform
