#pragma once
#include "platform/core/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Where the game server is and how long to wait for it. The key is a secret: it never reaches the log.
struct GameServerSettings {
    static constexpr double MAX_TIMEOUT_SECONDS = 600;
    std::string scheme = "https";
    std::string host = "127.0.0.1";
    int port = 443;
    std::string serverKey;
    double timeoutSeconds = 10;         // above 0, at most MAX_TIMEOUT_SECONDS
    size_t maxResponseBytes = 1 << 20;  // a longer answer fails the request
};

// A signed-in session: the tokens are secrets; the user id and expiry are read from the token's payload.
struct GameServerSession {
    std::string token;
    std::string refreshToken;
    std::string userId;
    std::string userName;
    int64_t expiresAt = 0;  // Unix seconds
    bool created = false;

    bool HasExpired(int64_t nowSeconds) const { return nowSeconds >= expiresAt; }
    bool HasExpired() const;
    // Reads an authentication answer; nullopt with the reason in error for a malformed one.
    static std::optional<GameServerSession> FromAnswer(const Json& answer, std::string& error);
};

// One storage object: value is the JSON text of an object.
struct StorageObject {
    std::string collection;
    std::string key;
    std::string value;
    std::string userId;
    std::string version;
};

// A request in flight; the client fills it when the answer is in (or the request failed).
struct GameServerTask {
    bool IsCompleted() const { return completed; }
    bool IsFaulted() const { return completed && !error.empty(); }

    bool completed = false;
    std::string error;  // empty on success; never holds a token or the server key
    long status = 0;
    std::optional<GameServerSession> session;  // authentication and refresh
    std::vector<StorageObject> objects;        // listing
};

using GameServerTaskPtr = std::shared_ptr<GameServerTask>;

// The game server's HTTP API over libcurl multi handles. No threads: Poll, once a frame on the main thread,
// moves the transfers on and completes the tasks whose answers are in.
class GameServerClient {
public:
    explicit GameServerClient(GameServerSettings settings);
    ~GameServerClient();
    GameServerClient(const GameServerClient&) = delete;
    GameServerClient& operator=(const GameServerClient&) = delete;

    GameServerTaskPtr AuthenticateCustom(const std::string& id);
    GameServerTaskPtr AuthenticateDevice(const std::string& id);
    GameServerTaskPtr RefreshSession(const GameServerSession& session);
    GameServerTaskPtr ListStorageObjects(const GameServerSession& session, const std::string& collection,
                                         const std::string& userId, int limit);
    GameServerTaskPtr WriteStorageObjects(const GameServerSession& session, const std::vector<StorageObject>& objects);

    void Poll();
    int Pending() const { return int(requests_.size()); }
    const GameServerSettings& Settings() const { return settings_; }

private:
    struct Request;
    enum class Answer { Session, Objects, Acks };

    GameServerTaskPtr Start(const std::string& method, const std::string& path, const std::string& body,
                            const std::string& authorization, Answer answer);
    void Finish(Request& request, int curlCode);

    GameServerSettings settings_;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Request>> requests_;
};

}  // namespace platform
