#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

struct sqlite3;
namespace httplib {
class Server;
}

// The local game server: accounts by device or custom id, signed sessions and per-user storage objects over
// SQLite, serving the game server's HTTP API on loopback.
class GameServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 7350;  // 0 picks a free port
        std::string dbPath = ":memory:";
        std::string serverKey;  // secret; from the command line or the environment
        std::string jwtSecret;  // secret; signs the session tokens
        int64_t tokenSeconds = 3600;
        int64_t refreshSeconds = 30 * 24 * 3600;
        size_t maxBodyBytes = 256 * 1024;
        int maxObjects = 100;  // per write
        int threads = 8;
    };

    explicit GameServer(Options options);
    ~GameServer();

    // Opens the database and binds the port; false with the reason in error.
    bool Open(std::string& error);
    int Port() const { return port_; }
    // Serves until Stop (blocks).
    void Run();
    void Stop();

    // A status and a JSON body.
    struct Reply;

private:
    Reply Authenticate(const std::string& kind, const std::string& body, const std::string& authorization, bool create,
                       const std::string& username);
    Reply Refresh(const std::string& body, const std::string& authorization);
    Reply List(const std::string& authorization, const std::string& collection, const std::string& userId, int limit,
               const std::string& cursor);
    Reply Write(const std::string& authorization, const std::string& body);
    Reply Issue(const std::string& userId, const std::string& userName, bool created);
    bool ServerKeyOk(const std::string& authorization) const;
    // The user id of a valid token of the given type, or "".
    std::string Verify(const std::string& token, const std::string& type) const;
    std::string Sign(const std::string& userId, const std::string& userName, const std::string& type,
                     int64_t expiresAt) const;
    bool Exec(const char* sql);

    Options options_;
    std::unique_ptr<httplib::Server> http_;
    sqlite3* db_ = nullptr;
    std::mutex dbMutex_;
    int port_ = 0;
};
