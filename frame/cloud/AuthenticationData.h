#pragma once
#include <optional>
#include <string>

// How the player signed in. Only GooglePlayGames (the platform's account sign-in) and DeviceId are set here.
enum class AuthenticationType { NoN = 0, GooglePlayGames = 10, GameCenter = 20, FaceBook = 30, DeviceId = 40 };

// The current sign-in. GoogleId is the account's public id; CustomId is the secret the game server is reached
// by, derived from the account's secret; DeviceId is this install's random secret id. Secrets are never logged.
struct AuthenticationData {
    AuthenticationType authenticationType = AuthenticationType::NoN;
    bool isFailed = false;
    std::optional<std::string> googleId;
    std::optional<std::string> customId;
    std::optional<std::string> deviceId;

    bool HasGoogle() const { return googleId && !googleId->empty(); }
    bool HasCustomId() const { return customId && !customId->empty(); }
    bool HasDeviceId() const { return deviceId && !deviceId->empty(); }
    bool HasIos() const { return false; }
};
