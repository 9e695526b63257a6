/*
 * Turns the remote game config and the platform's sign-in into one authentication state with the
 * ids that belong to it. An attempt goes either through the platform account, whose answer arrives
 * in a callback, or straight to the device id. On success both routes fill data_ before they
 * change the state, because listeners of OnChangeState may read Data() while they are being
 * called.
 */
#include "frame/cloud/AuthenticationController.h"

#include "frame/cloud/TovikAnalHelper.h"
#include "frame/helpers/ActionExtensions.h"
#include "frame/kit/Tovik.h"
#include "frame/kit/VxManager.h"
#include "platform/core/Log.h"
#include "platform/services/KitStandIn.h"
#include "platform/services/LocalSignIn.h"
#include "platform/services/Sha256.h"

#include <exception>

namespace {
// The label of the device tag's hash, so that it matches no other value derived from the device id.
constexpr const char* kDeviceTagLabel = "blockyard-device-tag";
}  // namespace

void AuthenticationController::SetState(AuthenticationState value) {
    if (state_ == value) return;
    // Stored before the event, so a listener that asks State() or IsAuthenticated() gets the new
    // value.
    state_ = value;
    ActionExtensions::SafeInvoke(OnChangeState, value);
}

void AuthenticationController::OnTovikInitialized() {
    const TovikGameConfig& config = Tovik::gameConfig();
    // Both switches are copied before the attempt below, which reads them to choose its route.
    deviceIdForAuthentication = config.deviceIdForAuthentication != 0;
    alwaysUseGooglePlayServices = config.alwaysUseGooglePlayServices != 0;
    if (config.useCloudSave != 0) StartAuthentication(true, false);
}

platform::LocalSignIn* AuthenticationController::SignIn() const {
    // A signIn that is set decides alone: when it returns null, the kit's service is not tried.
    return signIn ? signIn() : &VxManager::Instance().Kit().SignIn();
}

void AuthenticationController::StartAuthentication(bool checkAvailable, bool useManuallyAuthenticate) {
    if (state_ == AuthenticationState::Authenticated || state_ == AuthenticationState::InProgress) return;
    try {
        // The device id is used only after an availability check that fails. With checkAvailable
        // false the platform route is taken without asking.
        if (!checkAvailable || alwaysUseGooglePlayServices || IsGooglePlayServicesAvailable())
            GoogleCode(useManuallyAuthenticate);
        else
            AuthenticateWithDeviceId();
    } catch (const std::exception& e) {
        platform::Log::Error("StartAuthentication: {0}", e.what());
    }
}

void AuthenticationController::GoogleCode(bool useManuallyAuthenticate) {
    platform::LocalSignIn* platformSignIn = SignIn();
    if (!platformSignIn) {
        platform::Log::Error("StartAuthentication: {0}", "no sign-in service");
        return;
    }
    // Set before the call, so an answer given inside Authenticate() is not overwritten by
    // InProgress afterwards.
    SetState(AuthenticationState::InProgress);
    platformSignIn->Authenticate(useManuallyAuthenticate,
                                 [this](platform::SignInStatus status) { ProcessAuthentication(status); });
}

void AuthenticationController::ProcessAuthentication(platform::SignInStatus status) {
    if (status == platform::SignInStatus::Success) {
        platform::LocalSignIn* platformSignIn = SignIn();
        AuthenticationData data;
        data.authenticationType = AuthenticationType::GooglePlayGames;
        if (platformSignIn) {
            data.googleId = platformSignIn->UserId();
            data.customId = platformSignIn->CustomId();
        }
        // Kept beside the account's ids: CloudSaveController falls back to it when there is no
        // custom id.
        data.deviceId = GetDeviceId();
        data_ = data;
        SetState(AuthenticationState::Authenticated);
        TovikAnalHelper::SendAuthPlatform(AuthenticationType::GooglePlayGames, "");
        return;
    }
    AuthenticationData data;
    data.authenticationType = AuthenticationType::GooglePlayGames;
    data.isFailed = true;
    data_ = data;
    SetState(AuthenticationState::Failed);
    TovikAnalHelper::SendAuthPlatform(AuthenticationType::GooglePlayGames, platform::LocalSignIn::StatusName(status));
}

void AuthenticationController::AuthenticateWithDeviceId() {
    // With the switch off the attempt ends here, and data_ keeps what it held.
    if (!deviceIdForAuthentication) {
        SetState(AuthenticationState::Failed);
        return;
    }
    AuthenticationData data;
    data.authenticationType = AuthenticationType::DeviceId;
    data.deviceId = GetDeviceId();
    data_ = data;
    SetState(AuthenticationState::Authenticated);
    TovikAnalHelper::SendAuthPlatform(AuthenticationType::DeviceId, "");
}

std::optional<std::string> AuthenticationController::GetDeviceId() const {
    std::string id = platform::LocalSignIn::DeviceId(VxManager::Instance().Kit().Settings());
    // The text "n/a" counts as no id, just like an empty one.
    if (id.empty() || id == "n/a") return std::nullopt;
    return id;
}

std::optional<std::string> AuthenticationController::GetDeviceTag() const {
    auto id = GetDeviceId();
    if (!id) return std::nullopt;
    // The label is fixed, so one device id gives the same tag each time; recognising this device's
    // own cloud copy depends on that.
    return platform::Sha256::Hex(platform::Sha256::Hmac(*id, kDeviceTagLabel));
}

bool AuthenticationController::IsGooglePlayServicesAvailable() const {
    platform::LocalSignIn* platformSignIn = SignIn();
    return platformSignIn && platformSignIn->IsServiceAvailable();
}
