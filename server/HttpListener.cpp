/*
 * Feeds HTTP requests from libmicrohttpd to the game server and sends back its answers. The
 * library calls OnRequest several times per request: first with the line and headers, where Admit
 * may refuse it, then with pieces of the body, and last with a size of zero, where Handle answers.
 * A Pending, kept in the library's per-request context, carries the state between these calls
 * until OnCompleted frees it. Listen must succeed before Run, which alternates between polling and
 * cutting overdue connections on the same thread, so the map of open connections needs no lock.
 */
#include "server/HttpListener.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// What one request has gathered between the library's calls: its line, headers and body so far.
struct Pending {
    GameServer::Request request;
    // Set once an answer is handed to Send, so that a later call for the same request doesn't
    // queue a second one.
    bool answered = false;
    // Stays set once the limit is passed, because the body is emptied then and its size no longer
    // tells.
    bool tooLarge = false;
};

// Outside text as one short log line: control and non-ASCII bytes escaped, cut at max bytes.
std::string Printable(const std::string& text, size_t max) {
    std::string out;
    for (size_t i = 0; i < text.size() && out.size() < max; ++i) {
        // Plain char may be signed: without the cast a byte such as 0xe9 would be negative and
        // print as ffffffe9.
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            // An escape takes four characters and the terminator, so a newline becomes \x0a. The
            // size is checked before each step, so the last escape can run up to three characters
            // past max.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out.size() < text.size() ? out + "..." : out;
}

MHD_Result Send(MHD_Connection* connection, const GameServer::Request& request, const GameServer::Reply& reply) {
    if (reply.status >= 400)
        std::fprintf(stderr, "blockyard-server: %d for %s %s\n", reply.status, Printable(request.method, 16).c_str(),
                     Printable(request.path, 120).c_str());
    // The library sends the bytes after this function has returned, when the reply may be gone,
    // hence the copy.
    MHD_Response* response =
        MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
    // MHD_NO makes the library close the connection without an answer.
    if (!response) return MHD_NO;
    MHD_add_response_header(response, "Content-Type", "application/json");
    // One request per connection: its deadline is the connection's.
    MHD_add_response_header(response, "Connection", "close");
    MHD_Result queued = MHD_queue_response(connection, unsigned(reply.status), response);
    // Drops this function's own reference; a queued response is kept alive by the library until it
    // is sent.
    MHD_destroy_response(response);
    return queued;
}

MHD_Result Collect(void* cls, MHD_ValueKind, const char* key, size_t keySize, const char* value, size_t valueSize) {
    auto* values = static_cast<std::map<std::string, std::string>*>(cls);
    std::string name(key, keySize);
    // emplace keeps the first value of a repeated name: a=1&a=2 gives a = 1. A name without a
    // value arrives as null and is stored as an empty string.
    values->emplace(std::move(name), value ? std::string(value, valueSize) : std::string());
    return MHD_YES;
}

std::map<std::string, std::string> Lowered(std::map<std::string, std::string> headers) {
    std::map<std::string, std::string> out;
    for (auto& [name, value] : headers) {
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // Names that differ only in case meet here, and the first in byte order wins: Host comes
        // before host, since capitals sort lower.
        out.emplace(std::move(lower), std::move(value));
    }
    return out;
}

}  // namespace

// Static functions fit the library's C callback types; being nested in the listener, they can
// still reach its private members through cls.
struct HttpListener::Callbacks {
    static MHD_Result OnRequest(void* cls, MHD_Connection* connection, const char* url, const char* method, const char*,
                                const char* data, size_t* size, void** context) {
        auto* self = static_cast<HttpListener*>(cls);
        auto* pending = static_cast<Pending*>(*context);
        if (!pending) {
            // The request line and headers are in, no byte of the body is read yet.
            pending = new Pending;
            *context = pending;
            // The context already owns the Pending at this point, so OnCompleted frees it on every
            // path below, the refusal included.
            GameServer::Request& request = pending->request;
            request.method = method;
            request.path = url;
            std::map<std::string, std::string> headers;
            MHD_get_connection_values_n(connection, MHD_HEADER_KIND, Collect, &headers);
            request.headers = Lowered(std::move(headers));
            MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, Collect, &request.query);
            if (auto refused = self->server_.Admit(request.method, request.path, request.headers)) {
                pending->answered = true;
                return Send(connection, request, *refused);
            }
            return MHD_YES;
        }
        // A nonzero size is a piece of the body. With a limit of 262144 bytes, 262000 held plus
        // 144 new ones still fit; one more byte drops the whole body.
        if (*size != 0) {
            // The library takes no answer in the middle of a body: the rest of one past the limit is dropped as it
            // comes, within the request's deadline, and answered at its end.
            if (pending->tooLarge || pending->request.body.size() + *size > self->limits_.maxBodyBytes) {
                pending->tooLarge = true;
                pending->request.body.clear();
                // clear keeps the capacity; this gives the memory back while the rest of the body
                // is still coming in.
                pending->request.body.shrink_to_fit();
            } else {
                pending->request.body.append(data, *size);
            }
            *size = 0;
            // The zeroed size tells the library that the whole piece was consumed; otherwise it
            // would offer the remainder again.
            return MHD_YES;
        }
        if (pending->answered) return MHD_YES;
        pending->answered = true;
        // A request without a body gets here on its second call. Handle runs on the polling
        // thread, so all other connections wait until it returns.
        return Send(connection, pending->request,
                    pending->tooLarge ? GameServer::BodyTooLarge() : self->server_.Handle(pending->request));
    }

    // Runs for aborted requests too. The context is still null if the request ended before
    // OnRequest saw it, and deleting null does nothing.
    static void OnCompleted(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
        delete static_cast<Pending*>(*context);
        *context = nullptr;
    }

    // The clock starts when the connection opens, not at its first byte. The entry must go when
    // the connection closes, or CutOverdue would use a dangling pointer.
    static void OnConnection(void* cls, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
        auto* self = static_cast<HttpListener*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_STARTED)
            self->open_[connection] = std::chrono::steady_clock::now();
        else
            self->open_.erase(connection);
    }
};

// Both arguments are kept by reference, so the server and its options must outlive the listener.
HttpListener::HttpListener(GameServer& server, const GameServer::Options& limits) : server_(server), limits_(limits) {}

HttpListener::~HttpListener() {
    // Stopping closes the remaining connections, which calls back into open_; the members are
    // still alive in the destructor's body.
    if (daemon_) MHD_stop_daemon(daemon_);
}

int HttpListener::Listen(const std::string& host, int port, std::string& error) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    // A numeric IPv4 address is used as it is; other text is resolved as a host name, and the
    // first IPv4 result is taken.
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) {
            error = "can't resolve " + host;
            return 0;
        }
        address.sin_addr = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
        freeaddrinfo(found);
    }
    // The options are variadic, so each value must have exactly the type the library reads, hence
    // the casts. No threading flag is given: nothing is served until Run polls.
    daemon_ = MHD_start_daemon(
        MHD_USE_EPOLL, uint16_t(port), nullptr, nullptr, &Callbacks::OnRequest, this, MHD_OPTION_SOCK_ADDR,
        reinterpret_cast<sockaddr*>(&address), MHD_OPTION_CONNECTION_TIMEOUT, unsigned(limits_.requestSeconds),
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits_.connectionMemoryBytes, MHD_OPTION_CONNECTION_LIMIT,
        unsigned(limits_.maxConnections), MHD_OPTION_PER_IP_CONNECTION_LIMIT,
        unsigned(limits_.maxConnectionsPerAddress), MHD_OPTION_NOTIFY_COMPLETED, &Callbacks::OnCompleted, this,
        MHD_OPTION_NOTIFY_CONNECTION, &Callbacks::OnConnection, this, MHD_OPTION_END);
    // Asks for the port really bound, which differs from the argument when that was 0.
    const MHD_DaemonInfo* info = daemon_ ? MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT) : nullptr;
    if (!info || info->port == 0) {
        error = "can't listen on " + host + ":" + std::to_string(port);
        return 0;
    }
    return info->port;
}

void HttpListener::Run() {
    while (daemon_ && !stop_) {
        // The wait ends after at most 100 ms even without traffic, so that Stop, which just sets a
        // flag, and the deadlines are noticed soon.
        MHD_run_wait(daemon_, 100);
        CutOverdue();
    }
}

void HttpListener::CutOverdue() {
    // The library's own timeout restarts with activity, so a client sending a byte now and then
    // would outlast it; this one counts from the start. With 10 seconds, at second 25 a connection
    // opened at second 15 is cut and one opened at 16 stays.
    auto deadline = std::chrono::steady_clock::now() - std::chrono::seconds(limits_.requestSeconds);
    for (auto& [connection, start] : open_) {
        if (start > deadline) continue;
        // The descriptor belongs to the library, so it is shut down here and not closed.
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        // The library sees the end on its next poll and closes the connection itself.
        if (info) ::shutdown(info->connect_fd, SHUT_RDWR);
        // Marks the connection as cut: max is later than any deadline, so the next rounds skip it
        // until OnConnection erases it.
        start = std::chrono::steady_clock::time_point::max();
    }
}
