#pragma once
#include "frame/cloud/AuthenticationData.h"
#include "frame/cloud/CloudSave.h"

#include <string>

// The sign-in and cloud storage analytics events; each parameter is a small JSON object built by the JSON
// library, so any text inside stays valid JSON.
class TovikAnalHelper {
public:
    static constexpr const char* AUTH_PLATFORM = "qvs_auth_platform";
    static constexpr const char* AUTH_SERVER = "qvs_auth_server";
    static constexpr const char* SERVER_TOKEN = "qvs_server_token";
    static constexpr const char* SELECT_PROGRESS = "qvs_select_progress";
    static constexpr const char* READ_STORAGE_ERROR = "qvs_read_storage_error";

    static std::string ToStringForEvents(AuthenticationType type);
    static std::string ToStringForEvents(CloudSave::SaveCreationType type);

    static void SendAuthPlatform(AuthenticationType type, const std::string& error);
    static void SendAuthServer(AuthenticationType type, const std::string& userId, const std::string& error);
    // The game-server user id itself (a public id, never a token).
    static void SendServerToken(const std::string& userId);
    static void SendSelectProgress(CloudSave::SaveCreationType type, const std::string& userId);
    static void SendReadStorageError(const std::string& userId, const std::string& error);
};
