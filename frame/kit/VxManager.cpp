/*
 * Holds the kit object and carries the game's calls to it. Instance() creates the manager, and
 * with it the kit, on first use; Initialize then starts the kit. Once the kit reports itself
 * initialized, GameConfig switches from defaults to the remote configuration, which is parsed once
 * and kept. Advertisement calls hand over their place, and the Track methods turn their arguments
 * into an event name with a JSON payload.
 */
#include "frame/kit/VxManager.h"

#include "platform/core/Log.h"
#include "platform/core/RunState.h"
#include "platform/services/KitStandIn.h"

namespace {
// Keeping the pointer in RunState rather than in a function-local static lets ResetInstance drop
// the manager and a later call build another.
struct Manager {
    std::unique_ptr<VxManager> instance;
};
std::unique_ptr<VxManager>& InstanceSlot() {
    return platform::RunState::Get<Manager>().instance;
}
}  // namespace

VxManager::VxManager() : kit_(std::make_shared<platform::KitStandIn>(platform::KitSettings::LoadActive())) {}

VxManager::~VxManager() = default;

VxManager& VxManager::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) slot.reset(new VxManager());
    return *slot;
}

// Destroys the manager, so references obtained from Instance() or GameConfig() must not be used
// after this call. The next Instance() call loads the kit settings again.
void VxManager::ResetInstance() {
    InstanceSlot().reset();
}

void VxManager::Initialize(const TovikConfig& config) {
    // The whole config is kept, while the kit's start record receives just the key and the
    // language.
    config_ = config;
    platform::KitStart start;
    start.appKey = config.appKey;
    start.language = config.overrideSystemLanguage;
    kit_->Initialize(start);
}

bool VxManager::IsInitialized() const {
    return kit_->IsInitialized();
}

const TovikGameConfig& VxManager::GameConfig() {
    if (!kit_->IsInitialized()) return defaults_;
    // The first call after the start parses the remote JSON, and later calls return the same
    // record, so they do not see changes the kit makes to it afterwards. Before the start nothing
    // is cached, which keeps an early call from fixing the defaults in place.
    if (!remote_) remote_ = TovikGameConfig::FromJson(kit_->RemoteConfig());
    return *remote_;
}

std::string VxManager::GetLocalizedString(const std::string& key, const OptionalText& val1, const OptionalText& val2,
                                          const OptionalText& val3, const OptionalText& val4,
                                          const OptionalText& val5) {
    return kit_->Localize(key, {val1, val2, val3, val4, val5});
}

void VxManager::ShowBanner(bool fromOutside) {
    bannerShown_ = true;
    kit_->Track("banner_shown", {{"fromOutside", fromOutside}});
}

bool VxManager::IsInterstitialAvailable(const std::string& place, int /*countdown*/) {
    return kit_->IsAdAvailable(place);
}

bool VxManager::ShowInterstitial(const std::string& place, std::function<void()> onCloseCallback, int /*countdown*/,
                                 bool /*withPopup*/) {
    // Adapts a callback without arguments to the kit's form, which passes a bool that is dropped
    // here. The test matters because calling an empty std::function throws.
    auto callback = [onClose = std::move(onCloseCallback)](bool) {
        if (onClose) onClose();
    };
    return kit_->ShowAd(platform::AdKind::Interstitial, place, callback);
}

bool VxManager::IsRewardedAvailable(const std::string& place) {
    return kit_->IsAdAvailable(place);
}

void VxManager::ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) {
    // The kit's result is not returned; the caller learns the outcome through the callback.
    kit_->ShowAd(platform::AdKind::Rewarded, place, std::move(onCloseCallback));
}

void VxManager::TrackRewardedOffer(const std::string& place, const std::string& extra) {
    kit_->Track("rewarded_offer", {{"place", place}, {"extra", extra}});
}

void VxManager::TrackLevelStarted(const std::string& tag, int level, int score, int number, const std::string& extra1,
                                  const std::string& extra2) {
    kit_->Track(
        "level_started",
        {{"tag", tag}, {"level", level}, {"score", score}, {"number", number}, {"extra1", extra1}, {"extra2", extra2}});
}

void VxManager::TrackLevelCompleted(const std::string& tag, int level, int score, int number, const std::string& extra1,
                                    const std::string& extra2) {
    kit_->Track(
        "level_completed",
        {{"tag", tag}, {"level", level}, {"score", score}, {"number", number}, {"extra1", extra1}, {"extra2", extra2}});
}

void VxManager::TrackTutorialStep(const std::string& tutorialName, const std::string& stepName) {
    kit_->Track("tutorial_step", {{"tutorial", tutorialName}, {"step", stepName}});
}

void VxManager::TrackEvent(const std::string& eventName, int eventParam1, int eventParam2,
                           const std::string& eventParam) {
    // Here param2 is a number, while the text overload sends a text under the same name and event,
    // so readers of custom_event must accept both.
    kit_->Track("custom_event",
                {{"name", eventName}, {"param1", eventParam1}, {"param2", eventParam2}, {"param", eventParam}});
}

void VxManager::TrackEvent(const std::string& eventName, const std::string& eventParam,
                           const std::string& eventParam2) {
    kit_->Track("custom_event", {{"name", eventName}, {"param", eventParam}, {"param2", eventParam2}});
}

void VxManager::TrackSoftIncome(int amount, int total, const std::string& place, const std::string& extra) {
    kit_->Track("soft_income", {{"amount", amount}, {"total", total}, {"place", place}, {"extra", extra}});
}

void VxManager::TrackSoftOutcome(int amount, int total, const std::string& place, const std::string& extra) {
    kit_->Track("soft_outcome", {{"amount", amount}, {"total", total}, {"place", place}, {"extra", extra}});
}

void VxManager::TrackApplicationLoaded() {
    // An explicit empty object keeps the payload an object, where a default JSON value would be
    // null.
    kit_->Track("application_loaded", platform::Json::object());
}

std::string VxManager::OpenSupportPage(const std::string& extra) {
    return kit_->OpenSupportPage(extra);
}

std::string VxManager::GetPrivacyPolicyLink() {
    return kit_->PrivacyPolicyLink();
}

bool VxManager::ShowRateAppPopup() {
    return kit_->ShowRateAppPopup();
}

void VxManager::RevokeGdprConsent() {
    kit_->RevokeGdprConsent();
}

std::optional<bool> VxManager::IsGdprApplicable() {
    return kit_->IsGdprApplicable();
}
