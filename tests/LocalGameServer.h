#pragma once
#include "platform/services/GameServerClient.h"
#include "server/GameServer.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace testing_support {

constexpr const char* kTestServerKey = "testkey0123456789abcdefghijklmnop";

// The local game server on a free loopback port, served from a thread of the test and stopped with the object.
class LocalGameServer {
public:
    explicit LocalGameServer(const std::string& db = ":memory:") : LocalGameServer(Defaults(db)) {}
    explicit LocalGameServer(const GameServer::Options& options) {
        server_ = std::make_unique<GameServer>(options);
        std::string error;
        ok_ = server_->Open(error);
        if (!ok_) std::fprintf(stderr, "the local game server did not start: %s\n", error.c_str());
        if (ok_) thread_ = std::thread([this] { server_->Run(); });
    }
    ~LocalGameServer() { Stop(); }
    void Stop() {
        if (!server_) return;
        server_->Stop();
        if (thread_.joinable()) thread_.join();
        server_.reset();
    }
    // The options of a test server: a free port, the test key and signing secret.
    static GameServer::Options Defaults(const std::string& db = ":memory:") {
        GameServer::Options options;
        options.port = 0;
        options.dbPath = db;
        options.serverKey = kTestServerKey;
        options.jwtSecret = "test-signing-secret";
        return options;
    }
    bool Ok() const { return ok_; }
    int Port() const { return port_ ? port_ : (server_ ? server_->Port() : 0); }

    platform::GameServerSettings Settings() const {
        platform::GameServerSettings settings;
        settings.scheme = "http";
        settings.host = "127.0.0.1";
        settings.port = Port();
        settings.serverKey = kTestServerKey;
        settings.timeoutSeconds = 5;
        return settings;
    }
    // The kit settings members that point the game at this server.
    std::string KitSettingsMembers() const {
        return "\"gameServerScheme\": \"http\", \"gameServerHost\": \"127.0.0.1\", \"gameServerPort\": " +
               std::to_string(Port()) + ", \"gameServerKey\": \"" + kTestServerKey + "\"";
    }

private:
    std::unique_ptr<GameServer> server_;
    std::thread thread_;
    bool ok_ = false;
    int port_ = 0;
};

// Polls the client until the task completes or the time runs out.
inline bool Await(platform::GameServerClient& client, const platform::GameServerTaskPtr& task, double seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!task->IsCompleted() && std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return task->IsCompleted();
}

}  // namespace testing_support
