/*
 * Answers sign-in requests from the settings and local files. Authenticate only stores the
 * callback; Tick chooses the status and calls it, and for "success" first reads or creates the
 * account file that yields the user id and the custom id. DeviceId stands apart: a static call
 * that reads or creates a second file with a single hex secret. In both files malformed content
 * leads to failure, never to replacement.
 */
#include "platform/services/LocalSignIn.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/services/SecureRandom.h"
#include "platform/services/Sha256.h"

namespace platform {
namespace {

// Secrets are stored as hex, so 32 bytes take 64 characters in the file.
constexpr size_t kSecretBytes = 32;
constexpr size_t kMaxFileBytes = 64 << 10;  // the account and the install secret are a few lines

// Upper-case digits count as malformed.
bool IsHex(const std::string& text, size_t length) {
    return text.size() == length && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The text without the white space around it, as an editor or `echo` leaves a line's end.
std::string Trimmed(const std::string& text) {
    constexpr const char* kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string::npos) return {};
    // Both positions are inclusive, hence the + 1: in " ab\n" they are 1 and 2, which gives two
    // characters.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

void LocalSignIn::Authenticate(bool /*manual*/, Callback callback) {
    pending_ = std::move(callback);
}

void LocalSignIn::Tick() {
    if (!pending_) return;
    // The slot is emptied before the call, so a callback that calls Authenticate again has its new
    // request kept for a later Tick. The explicit null is needed because a moved-from
    // std::function may still hold something.
    Callback callback = std::move(pending_);
    pending_ = nullptr;
    SignInStatus status = SignInStatus::Failed;
    if (settings_.signInOutcome == "cancel") {
        status = SignInStatus::Canceled;
    } else if (settings_.signInOutcome == "success") {
        status = LoadOrCreateAccount() ? SignInStatus::Success : SignInStatus::Failed;
    } else if (settings_.signInOutcome != "failure") {
        // An unknown outcome keeps the initial Failed, so the caller still gets an answer.
        Log::Error("LocalSignIn: the outcome \"{}\" is none of \"success\", \"failure\" or \"cancel\"",
                   settings_.signInOutcome);
    }
    callback(status);
}

bool LocalSignIn::LoadOrCreateAccount() {
    std::string path = KitSettings::ResolveDataPath(settings_.signInAccountFile);
    if (path.empty()) {
        Log::Error("LocalSignIn: no account file is set");
        return false;
    }
    std::string text, error;
    ReadStatus read = ReadRegularFile(path, text, kMaxFileBytes, &error);
    std::string userId, secret;
    if (read == ReadStatus::Ok) {
        auto json = ParseJson(text, &error);
        // A missing key reads as null and fails is_string. Both strings then stay empty, and the
        // check below refuses them just as it does text that does not parse.
        if (json && json->is_object() && (*json)["userId"].is_string() && (*json)["secret"].is_string()) {
            userId = (*json)["userId"].get<std::string>();
            secret = (*json)["secret"].get<std::string>();
        }
        // A broken account file is kept for the player to mend: overwriting it would lose the account.
        if (!IsHex(secret, kSecretBytes * 2) || userId.empty()) {
            Log::Error("LocalSignIn: the account file \"{}\" cannot be read; sign-in fails", path);
            return false;
        }
    } else if (read == ReadStatus::Missing) {
        // Only a file reported missing leads to a new account; other read errors end in the last
        // branch, since a new secret would mean another identity.
        auto newSecret = SecureRandom::Hex(kSecretBytes);
        auto newId = SecureRandom::Hex(8);
        if (!newSecret || !newId) {
            Log::Error("LocalSignIn: no random source for a new account");
            return false;
        }
        userId = "local-" + *newId;
        secret = *newSecret;
        Json account = {{"userId", userId}, {"secret", secret}};
        // Saved before the members are set: an account that is not on disk would be replaced by a
        // different one at the next start.
        if (!WriteOwnerOnlyFileAtomic(path, account.dump(), &error)) {
            Log::Error("LocalSignIn: the account file \"{}\" cannot be written: {}", path, error);
            return false;
        }
    } else {
        Log::Error("LocalSignIn: the account file \"{}\" cannot be read: {}", path, error);
        return false;
    }
    userId_ = userId;
    // Derived from the secret and a fixed label, so the same account file gives the same id at
    // each sign-in without handing out the secret itself.
    customId_ = Sha256::Hex(Sha256::Hmac(secret, "blockyard custom id"));
    return true;
}

std::string LocalSignIn::DeviceId(const KitSettings& settings) {
    std::string path = KitSettings::ResolveDataPath(settings.installSecretFile);
    if (path.empty()) return {};
    std::string text, error;
    ReadStatus read = ReadRegularFile(path, text, kMaxFileBytes, &error);
    if (read == ReadStatus::Ok) {
        // A line break at the end would make 65 characters and fail the check for 64.
        text = Trimmed(text);
        if (IsHex(text, kSecretBytes * 2)) return text;
        Log::Error("LocalSignIn: the install secret \"{}\" is malformed; this install has no device id", path);
        return {};
    }
    // A failed read must not go on to the creation below, which would write over a secret that may
    // still be there.
    if (read == ReadStatus::Failed) {
        Log::Error("LocalSignIn: the install secret \"{}\" cannot be read: {}", path, error);
        return {};
    }
    auto secret = SecureRandom::Hex(kSecretBytes);
    // The id is returned only once it is saved; otherwise the next call would make a different
    // one.
    if (!secret || !WriteOwnerOnlyFileAtomic(path, *secret, &error)) {
        Log::Error("LocalSignIn: the install secret \"{}\" cannot be made: {}", path, error);
        return {};
    }
    return *secret;
}

const char* LocalSignIn::StatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::Failed:
            return "Failed";
        case SignInStatus::Canceled:
            return "Canceled";
    }
    return "Failed";
}

}  // namespace platform
