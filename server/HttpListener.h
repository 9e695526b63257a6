#pragma once
#include "server/GameServer.h"

#include <atomic>
#include <chrono>
#include <map>
#include <string>

struct MHD_Daemon;
struct MHD_Connection;

// The HTTP side of the game server, on libmicrohttpd: one thread polls every connection (epoll), so slow clients
// hold a connection each, never a worker. Bounds: the connections, those of one address, the memory of a
// connection's request line and headers, the body (refused with 413 when it passes the limit, however it is sent,
// and read no further) and the time of a whole request.
class HttpListener {
public:
    // Serves the server's requests within the bounds of its options.
    HttpListener(GameServer& server, const GameServer::Options& limits);
    ~HttpListener();

    // Binds host:port (0 picks a free port); the bound port, or 0 with the reason in error.
    int Listen(const std::string& host, int port, std::string& error);
    // Serves until Stop (blocks); every callback of the library runs on this thread.
    void Run();
    // Safe from another thread or a signal handler.
    void Stop() { stop_ = true; }

    struct Callbacks;

private:
    // Ends the connections whose request has run past its deadline.
    void CutOverdue();

    GameServer& server_;
    const GameServer::Options& limits_;
    MHD_Daemon* daemon_ = nullptr;
    std::atomic<bool> stop_{false};
    // The open connections and when each began; touched only on the Run thread.
    std::map<MHD_Connection*, std::chrono::steady_clock::time_point> open_;
};
