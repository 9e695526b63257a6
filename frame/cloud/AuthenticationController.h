#pragma once
#include "frame/cloud/AuthenticationData.h"
#include "platform/core/Event.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {
class LocalSignIn;
enum class SignInStatus;
}  // namespace platform

// Signs the player in once the kit is ready: through the platform's account sign-in (silently at start, or
// manually from the sign-in button), or, where the platform's service is missing and a remote switch allows it,
// by this install's device id alone.
class AuthenticationController {
public:
    enum class AuthenticationState { NoN = 0, Authenticated = 1, InProgress = 100, Failed = 200 };

    bool IsAuthenticated() const { return state_ == AuthenticationState::Authenticated; }
    AuthenticationState State() const { return state_; }
    // A different value is stored and announced; the same value does nothing.
    void SetState(AuthenticationState value);
    const AuthenticationData& Data() const { return data_; }
    void SetData(const AuthenticationData& data) { data_ = data; }

    void OnTovikInitialized();
    // Starts a sign-in unless one has succeeded or is running.
    void StartAuthentication(bool checkAvailable, bool useManuallyAuthenticate);
    void GoogleCode(bool useManuallyAuthenticate);
    void ProcessAuthentication(platform::SignInStatus status);
    void AuthenticateWithDeviceId();
    // This install's device id; none when it has none.
    std::optional<std::string> GetDeviceId() const;
    // What a cloud copy records of this install: the device id is a sign-in credential, so copies hold a keyed
    // hash of it instead. None without a device id.
    std::optional<std::string> GetDeviceTag() const;
    bool IsGooglePlayServicesAvailable() const;

    platform::Event<AuthenticationState> OnChangeState;

    bool deviceIdForAuthentication = false;
    bool alwaysUseGooglePlayServices = false;
    // The platform's sign-in; the kit's local stand-in unless replaced (tests).
    std::function<platform::LocalSignIn*()> signIn;

private:
    platform::LocalSignIn* SignIn() const;

    AuthenticationState state_ = AuthenticationState::NoN;
    AuthenticationData data_;
};
