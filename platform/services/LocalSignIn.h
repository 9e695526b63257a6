#pragma once
#include "platform/services/KitSettings.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class SignInStatus { Success, Failed, Canceled };

// The platform's sign-in, as a local account stand-in: it answers silent and manual sign-ins with the outcome of
// its settings, one frame later (Tick). The account, a public user id and a random 32-byte secret, is made on
// the first successful sign-in and kept in the data folder, readable by its owner only.
class LocalSignIn {
public:
    using Callback = std::function<void(SignInStatus)>;

    explicit LocalSignIn(const KitSettings& settings) : settings_(settings) {}

    // Whether the platform's sign-in service counts as present on this device.
    bool IsServiceAvailable() const { return settings_.signInServiceAvailable; }
    // Asks for a sign-in; the answer comes at the next Tick. A newer request replaces a waiting one.
    void Authenticate(bool manual, Callback callback);
    bool IsWaiting() const { return static_cast<bool>(pending_); }
    void Tick();

    // The signed-in account's public id; "" before a successful sign-in.
    const std::string& UserId() const { return userId_; }
    // The account's secret id for the game server, derived from its secret; "" before a successful sign-in.
    const std::string& CustomId() const { return customId_; }

    // This install's random secret id, made once and kept in the data folder (owner-only); "" when it can be
    // neither read nor made (logged).
    static std::string DeviceId(const KitSettings& settings);
    static const char* StatusName(SignInStatus status);

private:
    bool LoadOrCreateAccount();

    KitSettings settings_;
    Callback pending_;
    std::string userId_;
    std::string customId_;
};

}  // namespace platform
