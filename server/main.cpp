#include "server/GameServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

GameServer* running = nullptr;

void OnSignal(int) {
    if (running) running->Stop();
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

// blockyard-server [--host H] [--port N] [--db PATH] [--server-key KEY] [--jwt-secret S]
int main(int argc, char** argv) {
    GameServer::Options options;
    options.dbPath = "blockyard-server.db";
    options.serverKey = Env("BLOCKYARD_SERVER_KEY");
    options.jwtSecret = Env("BLOCKYARD_JWT_SECRET");
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        try {
            if (arg == "--host" && hasValue) {
                options.host = argv[++i];
            } else if (arg == "--port" && hasValue) {
                options.port = std::stoi(argv[++i]);
            } else if (arg == "--db" && hasValue) {
                options.dbPath = argv[++i];
            } else if (arg == "--server-key" && hasValue) {
                options.serverKey = argv[++i];
            } else if (arg == "--jwt-secret" && hasValue) {
                options.jwtSecret = argv[++i];
            } else {
                std::fprintf(stderr,
                             "usage: blockyard-server [--host H] [--port N] [--db PATH] [--server-key KEY] "
                             "[--jwt-secret S]\n");
                return 2;
            }
        } catch (const std::exception&) {
            std::fprintf(stderr, "blockyard-server: bad value for %s\n", arg.c_str());
            return 2;
        }
    }
    GameServer server(options);
    std::string error;
    if (!server.Open(error)) {
        std::fprintf(stderr, "blockyard-server: %s\n", error.c_str());
        return 1;
    }
    std::printf("listening on %s:%d\n", options.host.c_str(), server.Port());
    std::fflush(stdout);
    running = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    server.Run();
    running = nullptr;
    return 0;
}
