/*
 * Builds the parameters of the sign-in and cloud storage events and passes them to
 * Tovik::trackEvent. Enum values first go through ToStringForEvents, which gives short fixed
 * names, and the finished JSON goes through Text. No state is kept between calls.
 */
#include "frame/cloud/TovikAnalHelper.h"

#include "frame/kit/Tovik.h"
#include "platform/core/Json.h"

namespace {
// Invalid UTF-8 in a text is replaced rather than thrown on.
std::string Text(const platform::Json& param) {
    // The -1 keeps the JSON on one line, and false leaves non-ASCII characters unescaped.
    return param.dump(-1, ' ', false, platform::Json::error_handler_t::replace);
}
}  // namespace

// A type without a case of its own is reported as "non", so the event still carries a type.
std::string TovikAnalHelper::ToStringForEvents(AuthenticationType type) {
    switch (type) {
        case AuthenticationType::GooglePlayGames:
            return "gpgs";
        case AuthenticationType::GameCenter:
            return "gc";
        case AuthenticationType::FaceBook:
            return "fb";
        case AuthenticationType::DeviceId:
            return "device";
        default:
            return "non";
    }
}

std::string TovikAnalHelper::ToStringForEvents(CloudSave::SaveCreationType type) {
    switch (type) {
        case CloudSave::SaveCreationType::FromCurrentDevice:
            return "local";
        case CloudSave::SaveCreationType::CloudSave:
            return "server";
        default:
            return "non";
    }
}

void TovikAnalHelper::SendAuthPlatform(AuthenticationType type, const std::string& error) {
    // A braced list of pairs that start with a string becomes a JSON object, not an array.
    platform::Json param = {{"type", ToStringForEvents(type)}, {"error", error}};
    Tovik::trackEvent(AUTH_PLATFORM, Text(param));
}

void TovikAnalHelper::SendAuthServer(AuthenticationType type, const std::string& userId, const std::string& error) {
    platform::Json param = {{"type", ToStringForEvents(type)}, {"qvs_id", userId}, {"error", error}};
    Tovik::trackEvent(AUTH_SERVER, Text(param));
}

void TovikAnalHelper::SendServerToken(const std::string& userId) {
    // The id is sent as it stands, with no JSON around it.
    Tovik::trackEvent(SERVER_TOKEN, userId);
}

void TovikAnalHelper::SendSelectProgress(CloudSave::SaveCreationType type, const std::string& userId) {
    // The error member is sent empty, as this event takes no error.
    platform::Json param = {{"result", ToStringForEvents(type)}, {"qvs_id", userId}, {"error", ""}};
    Tovik::trackEvent(SELECT_PROGRESS, Text(param));
}

void TovikAnalHelper::SendReadStorageError(const std::string& userId, const std::string& error) {
    platform::Json param = {{"qvs_id", userId}, {"error", error}};
    Tovik::trackEvent(READ_STORAGE_ERROR, Text(param));
}
