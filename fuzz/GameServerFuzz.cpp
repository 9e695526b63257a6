// Feeds arbitrary requests to the game server's handlers, as the HTTP side hands them over: a line "METHOD
// PATH?QUERY", header lines "name: value", an empty line, the body. "authorization: key" and "authorization:
// session" stand for the server key and a live session. Anything must be answered without a crash, a hang or a
// leak, and every answer must be a JSON object.
#include "platform/services/Base64.h"
#include "server/GameServer.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Both the server's options and KeyHeader use this key; they must agree for "authorization: key"
// to present the server's own key.
constexpr const char* kKey = "fuzz-server-key";

// One server handles all inputs of the process, so what one request stores can affect later ones.
// It is never deleted, but the static pointer keeps it reachable, so leak detection does not
// report it.
GameServer& Server() {
    static GameServer* server = [] {
        GameServer::Options options;
        options.serverKey = kKey;
        options.jwtSecret = "fuzz-signing-secret";
        auto* s = new GameServer(options);
        std::string error;
        if (!s->OpenStore(error)) {
            std::fprintf(stderr, "GameServerFuzz: %s\n", error.c_str());
            std::abort();
        }
        return s;
    }();
    return *server;
}

std::string KeyHeader() {
    // Basic credentials have the form "user:password"; the key stands as the user with an empty
    // password, hence the trailing colon.
    return "Basic " + platform::Base64::Encode(std::string(kKey) + ":");
}

// Logs in through the server's own handler the first time an input asks for a session, and reuses
// that answer's token afterwards. A reply that is not a JSON object leaves "Bearer " with no
// token.
const std::string& Session() {
    static const std::string session = [] {
        GameServer::Request request{"POST",
                                    "/v2/account/authenticate/custom",
                                    {{"create", "true"}},
                                    {{"authorization", KeyHeader()}},
                                    R"({"id": "fuzz-account"})"};
        auto answer = nlohmann::json::parse(Server().Handle(request).body, nullptr, false);
        return "Bearer " + (answer.is_object() ? answer.value("token", "") : "");
    }();
    return session;
}

// Returns the text up to the next newline and moves the position past it. Without a newline the
// position ends one beyond the text: "ab" read from 0 gives "ab" and position 3. Callers must
// compare it with the size before reading on.
std::string Line(const std::string& text, size_t& at) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    GameServer::Request request;
    size_t at = 0;
    std::string first = Line(text, at);
    size_t space = first.find(' ');
    // Without a space, npos makes the whole line the method, and the path stays empty.
    request.method = first.substr(0, space);
    std::string target = space == std::string::npos ? "" : first.substr(space + 1);
    size_t mark = target.find('?');
    request.path = target.substr(0, mark);
    // q stands on the '?' or '&' in front of a pair, so each pair starts at q + 1. "?a=1&b" gives
    // a with "1" and b with an empty value.
    for (size_t q = mark; q != std::string::npos && q < target.size();) {
        size_t end = target.find('&', q + 1);
        std::string pair = target.substr(q + 1, end == std::string::npos ? std::string::npos : end - q - 1);
        size_t equals = pair.find('=');
        request.query.emplace(pair.substr(0, equals), equals == std::string::npos ? "" : pair.substr(equals + 1));
        q = end;
    }
    while (at < text.size()) {
        std::string line = Line(text, at);
        if (line.empty()) break;
        size_t colon = line.find(": ");
        std::string name = line.substr(0, colon), value = colon == std::string::npos ? "" : line.substr(colon + 2);
        if (name == "authorization" && value == "key") value = KeyHeader();
        if (name == "authorization" && value == "session") value = Session();
        request.headers.emplace(name, value);
    }
    // The position may lie past the end here, where substr would throw.
    request.body = at < text.size() ? text.substr(at) : "";
    GameServer::Reply reply = Server().Handle(request);
    // With exceptions off, invalid JSON parses to a discarded value, which is not an object, so it
    // aborts like a wrong status does.
    if (reply.status < 200 || reply.status > 599 || !nlohmann::json::parse(reply.body, nullptr, false).is_object())
        std::abort();
    return 0;
}
