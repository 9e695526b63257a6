/*
 * Talks to the game server without blocking: each call builds a request, hands it to libcurl and
 * returns a shared task at once. Poll moves the transfers on and passes ended ones to Finish,
 * which checks size, transport, HTTP status and JSON in that order, fills the task and frees the
 * request. Callers must keep polling, or their tasks stay uncompleted. The requests still in
 * flight are owned by the client, while a task lives as long as someone holds it.
 */
#include "platform/services/GameServerClient.h"

#include "platform/core/LogText.h"
#include "platform/services/Base64.h"
#include "platform/services/StorageListing.h"

#include <curl/curl.h>
#include <algorithm>
#include <chrono>

namespace platform {

// What one transfer needs until it ends. libcurl keeps raw pointers to this object, its body and
// its header list, so it is held by unique_ptr: its address stays the same when the list of
// requests grows or shifts.
struct GameServerClient::Request {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string response;
    size_t limit = 0;
    bool tooLong = false;
    Answer answer = Answer::Acks;
    GameServerTaskPtr task = std::make_shared<GameServerTask>();
};

namespace {

// libcurl takes any count other than the one it offered as a failure and ends the transfer, so the
// full size is returned.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<std::string*>(user);
    request->append(data, size * count);
    return size * count;
}

// A missing field and one that is not a string both read as empty, so optional fields need no
// check by the caller.
std::string TextField(const Json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Percent-encodes a value for a path or query, so that "a/b" becomes "a%2Fb" and cannot add a path
// segment. libcurl allocates the result, hence the copy and curl_free.
std::string Escape(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.c_str(), int(text.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    return out;
}

}  // namespace

bool GameServerSession::HasExpired() const {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return HasExpired(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

// Needs a token of at least three parts split by dots and reads the user from the middle one. The
// refresh token, user name and created flag are optional; a missing token, user id or expiry fails
// the whole answer.
std::optional<GameServerSession> GameServerSession::FromAnswer(const Json& answer, std::string& error) {
    if (!answer.is_object() || !answer.contains("token") || !answer["token"].is_string()) {
        error = "the answer has no session token";
        return std::nullopt;
    }
    GameServerSession session;
    session.token = answer["token"].get<std::string>();
    session.refreshToken = TextField(answer, "refresh_token");
    session.created = answer.contains("created") && answer["created"].is_boolean() && answer["created"].get<bool>();
    size_t first = session.token.find('.');
    // Without a first dot the second search is skipped and npos carried on, so one check below
    // covers both cases.
    size_t second = first == std::string::npos ? first : session.token.find('.', first + 1);
    if (second == std::string::npos) {
        error = "the session token is not a JWT";
        return std::nullopt;
    }
    // For "aa.bbbb.cc" the dots are at 2 and 7, so 4 characters from 3 on are taken. JWT parts use
    // the URL-safe alphabet.
    auto payload = Base64::Decode(std::string_view(session.token).substr(first + 1, second - first - 1), true);
    // Parsing with exceptions off gives a discarded value for bad text; that and the null value
    // for bad Base64 both fail the object check below.
    Json claims = payload ? Json::parse(*payload, nullptr, false) : Json();
    if (!claims.is_object() || !claims.contains("uid") || !claims["uid"].is_string() || !claims.contains("exp") ||
        !claims["exp"].is_number_integer()) {
        error = "the session token has no user id or expiry";
        return std::nullopt;
    }
    session.userId = claims["uid"].get<std::string>();
    session.userName = TextField(claims, "usn");
    session.expiresAt = claims["exp"].get<int64_t>();
    return session;
}

GameServerClient::GameServerClient(GameServerSettings settings) : settings_(std::move(settings)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

// Each easy handle leaves the multi handle before it is freed, its headers go after it, and the
// multi handle goes last. Tasks of requests still in flight are never marked completed.
GameServerClient::~GameServerClient() {
    for (auto& request : requests_) {
        curl_multi_remove_handle(multi_, request->easy);
        curl_easy_cleanup(request->easy);
        curl_slist_free_all(request->headers);
    }
    curl_multi_cleanup(multi_);
}

// HTTP Basic sign-in with the server key as the user name and nothing after the colon; later calls
// use the session's bearer token.
GameServerTaskPtr GameServerClient::AuthenticateCustom(const std::string& id) {
    Json body = {{"id", id}};
    return Start("POST", "/v2/account/authenticate/custom?create=true", body.dump(),
                 "Basic " + Base64::Encode(settings_.serverKey + ":"), Answer::Session);
}

GameServerTaskPtr GameServerClient::AuthenticateDevice(const std::string& id) {
    Json body = {{"id", id}};
    return Start("POST", "/v2/account/authenticate/device?create=true", body.dump(),
                 "Basic " + Base64::Encode(settings_.serverKey + ":"), Answer::Session);
}

GameServerTaskPtr GameServerClient::RefreshSession(const GameServerSession& session) {
    Json body = {{"token", session.refreshToken}};
    return Start("POST", "/v2/account/session/refresh", body.dump(),
                 "Basic " + Base64::Encode(settings_.serverKey + ":"), Answer::Session);
}

GameServerTaskPtr GameServerClient::ListStorageObjects(const GameServerSession& session, const std::string& collection,
                                                       const std::string& userId, int limit) {
    std::string path =
        "/v2/storage/" + Escape(collection) + "?user_id=" + Escape(userId) + "&limit=" + std::to_string(limit);
    return Start("GET", path, "", "Bearer " + session.token, Answer::Objects);
}

GameServerTaskPtr GameServerClient::WriteStorageObjects(const GameServerSession& session,
                                                        const std::vector<StorageObject>& objects) {
    Json list = Json::array();
    // The value goes out as a JSON string holding JSON text, not as a nested object. The object's
    // userId is not sent; the bearer token tells whose session it is.
    for (const auto& object : objects)
        list.push_back({{"collection", object.collection},
                        {"key", object.key},
                        {"value", object.value},
                        {"version", object.version},
                        {"permission_read", 1},
                        {"permission_write", 1}});
    Json body = {{"objects", list}};
    return Start("PUT", "/v2/storage", body.dump(), "Bearer " + session.token, Answer::Acks);
}

GameServerTaskPtr GameServerClient::Start(const std::string& method, const std::string& path, const std::string& body,
                                          const std::string& authorization, Answer answer) {
    auto request = std::make_unique<Request>();
    request->answer = answer;
    request->body = body;
    request->easy = curl_easy_init();
    if (!multi_ || !request->easy) {
        if (request->easy) curl_easy_cleanup(request->easy);
        // A request that cannot start is completed here and never joins the list, so the caller
        // sees the failure without a Poll.
        request->task->completed = true;
        request->task->error = "the HTTP client could not be made";
        return request->task;
    }
    std::string url = settings_.scheme + "://" + settings_.host + ":" + std::to_string(settings_.port) + path;
    CURL* easy = request->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The kit settings' reader refuses a timeout outside its range; this keeps the conversion defined and 0 (none
    // at all for the HTTP client) out, whatever the caller set.
    const double seconds = settings_.timeoutSeconds > 0
                               ? std::min(settings_.timeoutSeconds, GameServerSettings::MAX_TIMEOUT_SECONDS)
                               : GameServerSettings{}.timeoutSeconds;
    // Guards against rounding down to 0: 0.0004 seconds is 0.4 ms, cut to 0 and raised to 1.
    const long timeoutMs = std::max(1L, long(seconds * 1000));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Refuses an answer whose announced length is too long; the write callback below counts the
    // bytes for one that announces none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(settings_.maxResponseBytes));
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    if (method != "GET") {
        // libcurl does not copy the body, so it must be the request's own string and not the
        // parameter.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(request->body.size()));
    }
    request->limit = settings_.maxResponseBytes;
    curl_easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
            auto* r = static_cast<Request*>(user);
            // Tested before appending, so the stored answer never passes the limit. Returning 0
            // ends the transfer with a write error, and the flag lets Finish report the real
            // reason.
            if (r->response.size() + size * count > r->limit) {
                r->tooLong = true;
                return 0;
            }
            return WriteBody(data, size, count, &r->response);
        });
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    request->headers = curl_slist_append(request->headers, "Content-Type: application/json");
    request->headers = curl_slist_append(request->headers, "Accept: application/json");
    // The append copies the text, so the temporary string may go; the list itself must live until
    // the handle is freed.
    request->headers = curl_slist_append(request->headers, ("Authorization: " + authorization).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request->headers);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    curl_multi_add_handle(multi_, easy);
    // Taken before the move, after which request is null.
    GameServerTaskPtr task = request->task;
    requests_.push_back(std::move(request));
    return task;
}

// Does what can be done now and returns without waiting for the network. One call may complete
// several tasks, or none.
void GameServerClient::Poll() {
    if (!multi_ || requests_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Request* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // The result is passed by value because Finish removes the handle, after which the message
        // may no longer be read.
        if (request) Finish(*request, message->data.result);
    }
}

void GameServerClient::Finish(Request& request, int curlCode) {
    GameServerTask& task = *request.task;
    task.completed = true;
    curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &task.status);
    // Comes first because a transfer ended by the write callback also carries a libcurl error,
    // which would hide the cause.
    if (request.tooLong || curlCode == CURLE_FILESIZE_EXCEEDED) {
        task.error = "the answer is longer than " + std::to_string(request.limit) + " bytes";
    } else if (curlCode != CURLE_OK) {
        task.error = curl_easy_strerror(CURLcode(curlCode));
    } else {
        // Parsed before the status is looked at, since an error answer may explain itself in
        // "message". If it is not JSON, the error is just the status, such as "HTTP 502".
        Json answer = Json::parse(request.response, nullptr, false);
        if (task.status < 200 || task.status >= 300) {
            std::string message = answer.is_object() ? TextField(answer, "message") : "";
            task.error = "HTTP " + std::to_string(task.status) + (message.empty() ? "" : ": " + LogText(message));
        } else if (answer.is_discarded() || !answer.is_object()) {
            task.error = "the answer is not a JSON object";
        } else if (request.answer == Answer::Session) {
            // A malformed answer leaves its reason in the task's error, which makes the task count
            // as faulted; the same goes for listings. Acks need no more than a JSON object.
            task.session = GameServerSession::FromAnswer(answer, task.error);
        } else if (request.answer == Answer::Objects) {
            if (auto objects = ReadStorageListing(answer, task.error)) task.objects = std::move(*objects);
        }
    }
    curl_multi_remove_handle(multi_, request.easy);
    curl_easy_cleanup(request.easy);
    curl_slist_free_all(request.headers);
    for (auto it = requests_.begin(); it != requests_.end(); ++it) {
        if (it->get() == &request) {
            // Destroys the request, and the task too if no caller holds it, so neither reference
            // may be used from here on.
            requests_.erase(it);
            break;
        }
    }
}

}  // namespace platform
