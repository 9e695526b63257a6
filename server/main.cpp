/*
 * Starts the game server with settings from the environment and the command line, and serves until
 * SIGINT or SIGTERM. The handlers reach the server through a global pointer, set just while it
 * runs.
 */
#include "server/GameServer.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

GameServer* running = nullptr;

void OnSignal(int) {
    if (running) running->Stop();
}

// An unset variable gives an empty string, since a std::string can't be built from null.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
    GameServer::Options options;
    options.dbPath = "blockyard-server.db";
    options.serverKey = Env("BLOCKYARD_SERVER_KEY");
    options.jwtSecret = Env("BLOCKYARD_JWT_SECRET");
    CLI::App cli{"blockyard-server: the local game server (accounts, sessions, storage objects) over SQLite."};
    cli.add_option("--host", options.host, "Address to listen on")->capture_default_str();
    cli.add_option("--port", options.port, "Port to listen on, 0 for a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    cli.add_option("--db", options.dbPath, "SQLite database file, created owner-only (:memory: for none)")
        ->capture_default_str();
    // Neither secret has capture_default_str, which would print the value from the environment in
    // the help text.
    cli.add_option("--server-key", options.serverKey,
                   "The server key clients sign in with; prefer BLOCKYARD_SERVER_KEY: a flag shows in the process "
                   "list to every user of the machine");
    cli.add_option("--jwt-secret", options.jwtSecret,
                   "Secret that signs the session tokens (default: random at each start, which ends every session "
                   "at a restart); prefer BLOCKYARD_JWT_SECRET, for the same reason");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Also the way out for --help: exit prints the help or the error and returns the matching
        // exit code.
        return cli.exit(e);
    }
    GameServer server(options);
    std::string error;
    if (!server.Open(error)) {
        std::fprintf(stderr, "blockyard-server: %s\n", error.c_str());
        return 1;
    }
    std::printf("listening on %s:%d\n", options.host.c_str(), server.Port());
    // Output to a pipe is buffered and Run blocks, so without the flush a waiting parent process
    // wouldn't see the port.
    std::fflush(stdout);
    running = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    server.Run();
    running = nullptr;
    return 0;
}
