#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;
class HttpListener;

// The local game server: accounts by device or custom id, signed sessions and per-user storage objects over
// SQLite, serving the game server's HTTP API on loopback.
class GameServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 7350;  // 0 picks a free port
        std::string dbPath = ":memory:";
        std::string serverKey;  // secret; from the environment or the command line
        std::string jwtSecret;  // secret; signs the session tokens
        int64_t tokenSeconds = 3600;
        int64_t refreshSeconds = 30 * 24 * 3600;
        size_t maxBodyBytes = 256 * 1024;
        int maxObjects = 100;                      // per write
        int requestSeconds = 10;                   // a whole request, from its connection to its answer
        size_t connectionMemoryBytes = 32 * 1024;  // request line and headers of one connection
        // Past the limit, new connections wait in the listen queue. Every client of a loopback server has the
        // same address, so the limit per address is the whole.
        int maxConnections = 1024;
        int maxConnectionsPerAddress = 1024;
    };

    // One request as the handlers see it: header names in lower case, the query decoded.
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> query;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    // A status and the JSON text of the answer.
    struct Reply {
        int status = 200;
        std::string body;
    };

    explicit GameServer(Options options);
    ~GameServer();

    // Opens the database and binds the port; false with the reason in error.
    bool Open(std::string& error);
    // Opens the database alone, for Handle without a port.
    bool OpenStore(std::string& error);
    int Port() const { return port_; }
    // Serves until Stop (blocks).
    void Run();
    // Safe from another thread or a signal handler.
    void Stop();

    // What the server answers before reading the body, when the request line and headers already decide it (no
    // such call, missing credentials, a declared length past the limit); nullopt lets the body be read.
    std::optional<Reply> Admit(const std::string& method, const std::string& path,
                               const std::map<std::string, std::string>& headers) const;
    // The answer to a whole request; never throws.
    Reply Handle(const Request& request);
    // The answer to a body past the limit.
    static Reply BodyTooLarge();

    // A status and a JSON body, as the handlers build it.
    struct Answer;

private:
    Answer Dispatch(const Request& request);
    Answer Authenticate(const std::string& kind, const std::string& body, bool create, const std::string& username);
    Answer Refresh(const std::string& body);
    Answer List(const std::string& caller, const std::string& collection, const std::string& userId,
                const std::string& limitText, const std::string& cursor);
    Answer Write(const std::string& caller, const std::string& body);
    Answer Issue(const std::string& userId, const std::string& userName, bool created);
    bool ServerKeyOk(const std::string& authorization) const;
    // The user id of a valid token of the given type, or "".
    std::string Verify(const std::string& token, const std::string& type) const;
    std::string Sign(const std::string& userId, const std::string& userName, const std::string& type,
                     int64_t expiresAt) const;
    bool Exec(const char* sql);
    bool OpenDatabase(std::string& error);

    Options options_;
    std::unique_ptr<HttpListener> http_;
    sqlite3* db_ = nullptr;
    std::mutex dbMutex_;
    int port_ = 0;
};
