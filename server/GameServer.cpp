/*
 * Serves accounts and per-user JSON storage over HTTP from one SQLite database. Admit judges a
 * request by its route, credentials and declared length; Handle repeats that check, measures the
 * real body and lets Dispatch pick the handler. Authenticate and Refresh both end in Issue, which
 * signs a session token and a refresh token and stores a hash of the latter, while List and Write
 * act for the user named in the session token. The handlers share one connection under dbMutex_,
 * and since Issue locks it itself, its callers let go of it first. Open has to succeed before Run.
 */
#include "server/GameServer.h"

#include "platform/services/Base64.h"
#include "platform/services/BoundedJson.h"
#include "platform/services/SecureRandom.h"
#include "platform/services/Sha256.h"
#include "server/HttpListener.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

using Json = nlohmann::json;

// A handler's result while it is still JSON; ReplyOf turns it into the text that is sent.
struct GameServer::Answer {
    int status = 200;
    Json body;
};

namespace {

// Wall clock seconds, not a steady clock, because the values are stored in tokens and rows and
// compared again after a restart.
int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The text goes out under both error and message, so a client may read either; code is a number in
// the body beside the HTTP status.
GameServer::Answer Fail(int status, int code, const std::string& message) {
    return {status, Json{{"error", message}, {"message", message}, {"code", code}}};
}

GameServer::Reply ReplyOf(const GameServer::Answer& answer) {
    // By default dump throws on text that is not valid UTF-8; the replace handler writes a
    // substitute character, so such stored text can still be answered.
    return {answer.status, answer.body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Json Parse(const std::string& text) {
    return platform::ParseBoundedJson<Json>(text);
}

// A missing member and one of another type both give an empty string, so callers need only one
// check.
std::string Text(const Json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Goes through all bytes even after a difference, so the time taken does not show where the first
// one lies. Only a different length returns early.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// The scheme must match exactly, including case and the single space. Anything else gives an empty
// token, which Verify refuses because it has no dots.
std::string Bearer(const std::string& authorization) {
    static const std::string prefix = "Bearer ";
    return authorization.compare(0, prefix.size(), prefix) == 0 ? authorization.substr(prefix.size()) : "";
}

std::string Value(const std::map<std::string, std::string>& values, const std::string& name) {
    auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
}

// Decodes each character and checks its value. For the bytes C3 A9 the lead byte gives length 2
// and the bits 03, the next byte adds 29, and the result is E9.
bool ValidUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        // Strips the length marker from the lead byte: the mask is 1F for two bytes, 0F for three
        // and 07 for four.
        uint32_t code = length == 1 ? c : c & (0x7f >> length);
        for (size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        // The lowest value that needs each length, indexed by length. C0 80 decodes to 0, below
        // 80, and is refused as an overlong form; surrogates and values past 10FFFF are refused as
        // well.
        static const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += length;
    }
    return true;
}

// The cast matters where char is signed: bytes from 0x80 up would be negative there and count as
// control characters.
bool HasControl(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// The calls of the API; a path's segments after "/v2/".
enum class Route { None, AuthenticateDevice, AuthenticateCustom, Refresh, List, Write };

// Splits the path at its slashes and matches method, names and number of parts. The parts handed
// back still start with v2, so in /v2/storage/saves/u1 the collection is at index 2 and the user
// at index 3.
Route RouteOf(const std::string& method, const std::string& path, std::vector<std::string>* segments = nullptr) {
    std::vector<std::string> parts;
    size_t start = 1;
    while (path.size() > 0 && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    if (path.empty() || path[0] != '/' || parts.size() < 2 || parts[0] != "v2") return Route::None;
    // An empty part comes from a doubled or trailing slash, so /v2/storage/ is not found and is
    // not taken for /v2/storage.
    if (std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty(); })) return Route::None;
    if (segments) *segments = parts;
    if (method == "POST" && parts.size() == 4 && parts[1] == "account" && parts[2] == "authenticate")
        return parts[3] == "device"   ? Route::AuthenticateDevice
               : parts[3] == "custom" ? Route::AuthenticateCustom
                                      : Route::None;
    if (method == "POST" && parts.size() == 4 && parts[1] == "account" && parts[2] == "session" &&
        parts[3] == "refresh")
        return Route::Refresh;
    if (parts[1] != "storage") return Route::None;
    if (method == "PUT" && parts.size() == 2) return Route::Write;
    if (method == "GET" && (parts.size() == 3 || parts.size() == 4)) return Route::List;
    return Route::None;
}

// A prepared statement with bound parameters, finalized on scope exit.
class Statement {
public:
    // A failed prepare leaves the statement null and is not reported here; it shows as
    // SQLITE_ERROR from Step, so callers must check that result.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, which lets callers bind temporaries such as
        // a fresh hash.
        sqlite3_bind_text(stmt_, index, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    std::string Column(int index) {
        const unsigned char* text = sqlite3_column_text(stmt_, index);
        // NULL reads as an empty string. The byte count keeps text whole even when it holds a zero
        // byte.
        return text ? std::string(reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(stmt_, index))) : "";
    }
    int64_t Integer(int index) { return sqlite3_column_int64(stmt_, index); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// A permission member: absent gives the default; nullopt for anything but an integer within 0..highest.
std::optional<int64_t> Permission(const Json& object, const char* name, int64_t highest) {
    auto it = object.find(name);
    if (it == object.end()) return 1;
    if (!it->is_number_integer()) return std::nullopt;
    // An unsigned number above the limit becomes highest + 1 before any conversion to a signed
    // type, so the range check below refuses it however large it is.
    int64_t value =
        it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(highest) ? highest + 1 : it->get<int64_t>();
    if (value < 0 || value > highest) return std::nullopt;
    return value;
}

const char* kInvalidRequest = "Invalid request";

}  // namespace

GameServer::GameServer(Options options) : options_(std::move(options)) {}

GameServer::~GameServer() {
    // The listener was given a reference to this server, so it goes before the database that its
    // requests use.
    http_.reset();
    if (db_) sqlite3_close(db_);
}

// Runs SQL whose rows don't matter; the reason for a failure stays with the connection for
// sqlite3_errmsg.
bool GameServer::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool GameServer::OpenDatabase(std::string& error) {
    // The database, its -wal and -shm hold the accounts: owner-only from their creation.
    mode_t before = ::umask(077);
    int opened = sqlite3_open_v2(options_.dbPath.c_str(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // Changing the journal mode and reading once happen while the umask is still narrowed, so that
    // files SQLite creates for them get it too. The umask belongs to the whole process and is put
    // back before any return.
    bool ready = opened == SQLITE_OK && Exec("PRAGMA journal_mode=WAL") && Exec("SELECT 1 FROM sqlite_master LIMIT 1");
    ::umask(before);
    if (opened != SQLITE_OK) {
        // SQLite normally leaves a handle even when opening fails, and it holds the message; the
        // destructor closes it.
        error = "can't open the database: " + std::string(db_ ? sqlite3_errmsg(db_) : "out of memory");
        return false;
    }
    (void)ready;  // journal_mode fails harmlessly for :memory:; the tables below decide
    // The umask affects new files only, so a database that already existed gets its mode narrowed
    // here.
    if (options_.dbPath != ":memory:") ::chmod(options_.dbPath.c_str(), 0600);
    // Waits up to 5 seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, 5000);
    // Existing tables are kept as they are. An account fills just one of the two hash columns;
    // SQLite lets a UNIQUE column hold many NULLs, so the other can stay empty.
    bool tables =
        Exec(
            "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, username TEXT NOT NULL, device_hash TEXT "
            "UNIQUE, custom_hash TEXT UNIQUE, create_time INTEGER NOT NULL)") &&
        Exec(
            "CREATE TABLE IF NOT EXISTS sessions (id TEXT PRIMARY KEY, user_id TEXT NOT NULL, expires INTEGER NOT "
            "NULL)") &&
        Exec(
            "CREATE TABLE IF NOT EXISTS storage (collection TEXT NOT NULL, key TEXT NOT NULL, user_id TEXT NOT "
            "NULL, value TEXT NOT NULL, version TEXT NOT NULL, permission_read INTEGER NOT NULL, "
            "permission_write INTEGER NOT NULL, create_time INTEGER NOT NULL, update_time INTEGER NOT NULL, "
            "PRIMARY KEY (collection, user_id, key))");
    if (!tables) {
        error = "can't create the tables: " + std::string(sqlite3_errmsg(db_));
        return false;
    }
    // A database of an older server may hold a name twice; the handler checks names itself either way.
    if (!Exec("CREATE UNIQUE INDEX IF NOT EXISTS users_username ON users (username)"))
        std::fprintf(stderr, "blockyard-server: user names are not unique in the database; new ones will be\n");
    return true;
}

bool GameServer::OpenStore(std::string& error) {
    if (options_.serverKey.empty()) {
        error = "no server key (BLOCKYARD_SERVER_KEY or --server-key)";
        return false;
    }
    // A secret made here lives only as long as this object. After a restart without a configured
    // one, earlier session and refresh tokens no longer verify and clients must authenticate
    // again.
    if (options_.jwtSecret.empty()) {
        auto secret = platform::SecureRandom::Bytes(32);
        if (!secret) {
            error = "no random source for the signing secret";
            return false;
        }
        options_.jwtSecret = *secret;
    }
    return OpenDatabase(error);
}

// The store comes first, so no request can arrive before there are tables and a signing secret.
bool GameServer::Open(std::string& error) {
    if (!OpenStore(error)) return false;
    http_ = std::make_unique<HttpListener>(*this, options_);
    port_ = http_->Listen(options_.host, options_.port, error);
    return port_ > 0;
}

void GameServer::Run() {
    if (http_) http_->Run();
}

void GameServer::Stop() {
    if (http_) http_->Stop();
}

// Needs no body, so a request can be refused before its body is read. An empty result means that
// the request may go on.
std::optional<GameServer::Reply> GameServer::Admit(const std::string& method, const std::string& path,
                                                   const std::map<std::string, std::string>& headers) const {
    Route route = RouteOf(method, path);
    if (route == Route::None) return ReplyOf(Fail(404, 5, "Not Found"));
    // Header names are looked up in lower case, so the map must hold them that way.
    std::string authorization = Value(headers, "authorization");
    // Storage calls need a session token; the account calls come before there is one, or renew it,
    // and need the server key.
    if (route == Route::List || route == Route::Write) {
        if (Verify(Bearer(authorization), "session").empty()) return ReplyOf(Fail(401, 16, "Auth token invalid"));
    } else if (!ServerKeyOk(authorization)) {
        return ReplyOf(Fail(401, 16, "Server key invalid"));
    }
    std::string length = Value(headers, "content-length");
    if (!length.empty()) {
        // Nineteen digits are at most 9999999999999999999, which still fits 64 unsigned bits, so
        // stoull can't overflow. The digit check also keeps out the signs and spaces that stoull
        // would accept.
        if (length.size() > 19 || length.find_first_not_of("0123456789") != std::string::npos)
            return ReplyOf(Fail(400, 3, kInvalidRequest));
        if (std::stoull(length) > options_.maxBodyBytes) return BodyTooLarge();
    }
    return std::nullopt;
}

GameServer::Reply GameServer::BodyTooLarge() {
    return ReplyOf(Fail(413, 3, "Request body too large"));
}

GameServer::Reply GameServer::Handle(const Request& request) {
    try {
        if (auto refused = Admit(request.method, request.path, request.headers)) return *refused;
        // The length header may be absent, so the body that really arrived is measured too.
        if (request.body.size() > options_.maxBodyBytes) return BodyTooLarge();
        return ReplyOf(Dispatch(request));
    } catch (const std::exception&) {
        // The exception's text goes neither to the client nor to the log.
        std::fprintf(stderr, "blockyard-server: a request failed inside the server\n");
        return ReplyOf(Fail(500, 13, "Internal error"));
    }
}

GameServer::Answer GameServer::Dispatch(const Request& request) {
    std::vector<std::string> segments;
    Route route = RouteOf(request.method, request.path, &segments);
    // Reads the user id out of the token for the storage calls. Account calls carry the server key
    // instead, so caller is empty there and goes unused.
    std::string caller = Verify(Bearer(Value(request.headers, "authorization")), "session");
    switch (route) {
        case Route::AuthenticateDevice:
        case Route::AuthenticateCustom:
            // An account is created unless the query says exactly create=false.
            return Authenticate(route == Route::AuthenticateDevice ? "device" : "custom", request.body,
                                Value(request.query, "create") != "false", Value(request.query, "username"));
        case Route::Refresh:
            return Refresh(request.body);
        case Route::List:
            // The owner comes from the fourth path part, or from the user_id query value when the
            // path stops at the collection.
            return List(caller, segments[2], segments.size() == 4 ? segments[3] : Value(request.query, "user_id"),
                        Value(request.query, "limit"), Value(request.query, "cursor"));
        case Route::Write:
            return Write(caller, request.body);
        case Route::None:
            break;
    }
    return Fail(404, 5, "Not Found");
}

// Expects HTTP Basic credentials with the server key as user name and an empty password, hence the
// colon after the key.
bool GameServer::ServerKeyOk(const std::string& authorization) const {
    static const std::string prefix = "Basic ";
    if (authorization.compare(0, prefix.size(), prefix) != 0) return false;
    auto decoded = platform::Base64::Decode(authorization.substr(prefix.size()));
    return decoded && SameText(*decoded, options_.serverKey + ":");
}

// Builds a JWT: encoded header, dot, encoded payload, dot, and the HMAC over everything before
// that last dot. Verify depends on this layout and on the same Base64 mode.
std::string GameServer::Sign(const std::string& userId, const std::string& userName, const std::string& type,
                             int64_t expiresAt) const {
    Json header = {{"alg", "HS256"}, {"typ", "JWT"}};
    // The random id keeps two tokens apart that are signed for the same user in the same second;
    // equal refresh tokens would share one session row.
    auto tid = platform::SecureRandom::Hex(16).value_or("");
    Json payload = {{"uid", userId}, {"usn", userName}, {"exp", expiresAt}, {"tid", tid}, {"typ", type}};
    std::string unsigned_ =
        platform::Base64::Encode(header.dump(), true) + "." +
        platform::Base64::Encode(payload.dump(-1, ' ', false, Json::error_handler_t::replace), true);
    auto mac = platform::Sha256::Hmac(options_.jwtSecret, unsigned_);
    return unsigned_ + "." +
           platform::Base64::Encode(std::string_view(reinterpret_cast<const char*>(mac.data()), mac.size()), true);
}

// Gives the user id of a valid token and an empty string in every other case, so callers test for
// empty.
std::string GameServer::Verify(const std::string& token, const std::string& type) const {
    size_t last = token.rfind('.');
    size_t first = token.find('.');
    // Two separate dots are needed; otherwise there is no payload between them to cut out.
    if (first == std::string::npos || last == first) return "";
    auto mac = platform::Sha256::Hmac(options_.jwtSecret, std::string_view(token).substr(0, last));
    std::string expected =
        platform::Base64::Encode(std::string_view(reinterpret_cast<const char*>(mac.data()), mac.size()), true);
    // The signature is checked before the payload is decoded. The header's alg is not read, so a
    // token can't choose another algorithm.
    if (!SameText(expected, token.substr(last + 1))) return "";
    auto payload = platform::Base64::Decode(std::string_view(token).substr(first + 1, last - first - 1), true);
    Json claims = payload ? Parse(*payload) : Json();
    // The type must match, so a refresh token can't serve as a session token or the other way
    // round. A token that expires at 1000 is already refused at 1000.
    if (!claims.is_object() || Text(claims, "typ") != type || !claims.contains("exp") ||
        !claims["exp"].is_number_integer() || claims["exp"].get<int64_t>() <= Now())
        return "";
    return Text(claims, "uid");
}

GameServer::Answer GameServer::Issue(const std::string& userId, const std::string& userName, bool created) {
    int64_t now = Now();
    int64_t refreshExpires = now + options_.refreshSeconds;
    std::string refresh = Sign(userId, userName, "refresh", refreshExpires);
    {
        std::lock_guard lock(dbMutex_);
        // Each new session clears out the expired ones, so the table needs no separate cleanup.
        Statement expired(db_, "DELETE FROM sessions WHERE expires <= ?");
        expired.Bind(1, now);
        if (expired.Step() != SQLITE_DONE) return Fail(500, 13, "can't store the session");
        Statement insert(db_, "INSERT OR REPLACE INTO sessions (id, user_id, expires) VALUES (?, ?, ?)");
        // The row holds a hash in place of the refresh token, so the token can't be read from the
        // database. Refresh must hash the same way to find it.
        insert.Bind(1, platform::Sha256::Hex(platform::Sha256::Hash(refresh))).Bind(2, userId).Bind(3, refreshExpires);
        if (insert.Step() != SQLITE_DONE) return Fail(500, 13, "can't store the session");
    }
    // The session token is not stored: its signature and expiry alone decide, and it stays valid
    // until then even after a refresh.
    return {200, Json{{"created", created},
                      {"token", Sign(userId, userName, "session", now + options_.tokenSeconds)},
                      {"refresh_token", refresh}}};
}

GameServer::Answer GameServer::Authenticate(const std::string& kind, const std::string& body, bool create,
                                            const std::string& username) {
    Json request = Parse(body);
    std::string id = request.is_object() ? Text(request, "id") : "";
    size_t minimum = kind == "device" ? 10 : 6;
    // Lengths are counted in bytes, not characters.
    if (id.size() < minimum || id.size() > 128)
        return Fail(400, 3, kind + " id is required and must be " + std::to_string(minimum) + "-128 bytes");
    if (kind == "device" && HasControl(id)) return Fail(400, 3, "device id must not hold control characters");
    if (username.size() > 128) return Fail(400, 3, "username is too long");
    if (!ValidUtf8(username) || HasControl(username)) return Fail(400, 3, "username is not valid");
    // With the kind in the hashed text, the same id used as device and as custom id gives two
    // different hashes.
    std::string hash = platform::Sha256::Hex(platform::Sha256::Hash(kind + ":" + id));
    const char* find = kind == "device" ? "SELECT id, username FROM users WHERE device_hash = ?"
                                        : "SELECT id, username FROM users WHERE custom_hash = ?";
    std::string userId, userName;
    bool created = false;
    {
        // One lock covers the search and the insert, so two first logins with the same id can't
        // both find nothing and create an account.
        std::lock_guard lock(dbMutex_);
        Statement select(db_, find);
        select.Bind(1, hash);
        if (select.Step() == SQLITE_ROW) {
            // For an account that exists the stored name is used, and a username in the query has
            // no effect.
            userId = select.Column(0);
            userName = select.Column(1);
        } else if (!create) {
            return Fail(404, 5, "User account not found");
        } else {
            auto newId = platform::SecureRandom::Hex(16);
            if (!newId) return Fail(500, 13, "no random source");
            userId = *newId;
            // Without a wanted name the account gets u and the start of its random id.
            userName = username.empty() ? "u" + newId->substr(0, 10) : username;
            Statement taken(db_, "SELECT 1 FROM users WHERE username = ?");
            taken.Bind(1, userName);
            // A found row means that the name is taken; a failed query ends here as well, so no
            // account is added on an unchecked name.
            if (taken.Step() != SQLITE_DONE) return Fail(409, 6, "Username is already in use");
            const char* add = kind == "device"
                                  ? "INSERT INTO users (id, username, device_hash, create_time) VALUES (?, ?, ?, ?)"
                                  : "INSERT INTO users (id, username, custom_hash, create_time) VALUES (?, ?, ?, ?)";
            Statement insert(db_, add);
            insert.Bind(1, userId).Bind(2, userName).Bind(3, hash).Bind(4, Now());
            if (insert.Step() != SQLITE_DONE) return Fail(409, 6, "can't create the account");
            created = true;
        }
    }
    // Called after the block above has released the mutex, because Issue locks it again.
    return Issue(userId, userName, created);
}

// Trades a refresh token for a new pair. The signature alone is not enough: the session row must
// still be there.
GameServer::Answer GameServer::Refresh(const std::string& body) {
    Json request = Parse(body);
    std::string token = request.is_object() ? Text(request, "token") : "";
    std::string userId = Verify(token, "refresh");
    if (userId.empty()) return Fail(401, 16, "Refresh token invalid or expired");
    std::string userName;
    {
        std::lock_guard lock(dbMutex_);
        Statement session(db_, "DELETE FROM sessions WHERE id = ? AND user_id = ?");
        session.Bind(1, platform::Sha256::Hex(platform::Sha256::Hash(token))).Bind(2, userId);
        // Deleting the row is also the test for it, so a token works once; a second use deletes
        // nothing and is refused.
        if (session.Step() != SQLITE_DONE || sqlite3_changes(db_) != 1)
            return Fail(401, 16, "Refresh token invalid or expired");
        Statement user(db_, "SELECT username FROM users WHERE id = ?");
        user.Bind(1, userId);
        if (user.Step() != SQLITE_ROW) return Fail(404, 5, "User account not found");
        userName = user.Column(0);
    }
    return Issue(userId, userName, false);
}

GameServer::Answer GameServer::List(const std::string& caller, const std::string& collection, const std::string& userId,
                                    const std::string& limitText, const std::string& cursor) {
    int64_t limit = 10;
    if (!limitText.empty()) {
        // More than three characters can't be a valid limit, and the cap keeps stoll from
        // overflowing. A malformed limit becomes 0, so the range check below answers for it.
        if (limitText.size() > 3 || limitText.find_first_not_of("0123456789") != std::string::npos)
            limit = 0;
        else
            limit = std::stoll(limitText);
    }
    if (limit < 1 || limit > 100) return Fail(400, 3, "Invalid limit - limit must be between 1 and 100");
    int64_t offset = 0;
    if (!cursor.empty()) {
        // Eighteen digits fit a signed 64-bit number with enough room left to add the limit to the
        // offset.
        if (cursor.size() > 18 || cursor.find_first_not_of("0123456789") != std::string::npos)
            return Fail(400, 3, "Malformed cursor");
        offset = std::stoll(cursor);
    }
    Json objects = Json::array();
    bool more = false;
    {
        std::lock_guard lock(dbMutex_);
        // The owner reads permission 1 and 2, anyone else 2 only; 0 is for the server alone.
        Statement select(db_,
                         "SELECT key, user_id, value, version, permission_read, permission_write, create_time, "
                         "update_time FROM storage WHERE collection = ? AND user_id = ? AND ((user_id = ? AND "
                         "permission_read >= 1) OR permission_read = 2) ORDER BY key LIMIT ? OFFSET ?");
        // Asks for one row more than the page to learn whether another page follows. With limit 10
        // and 11 matching rows, 10 are returned, the last one only sets more, and the cursor is
        // 10.
        select.Bind(1, collection).Bind(2, userId).Bind(3, caller).Bind(4, limit + 1).Bind(5, offset);
        while (select.Step() == SQLITE_ROW) {
            if (int64_t(objects.size()) == limit) {
                more = true;
                break;
            }
            objects.push_back({{"collection", collection},
                               {"key", select.Column(0)},
                               {"user_id", select.Column(1)},
                               {"value", select.Column(2)},
                               {"version", select.Column(3)},
                               {"permission_read", select.Integer(4)},
                               {"permission_write", select.Integer(5)},
                               {"create_time", select.Integer(6)},
                               {"update_time", select.Integer(7)}});
        }
    }
    // An empty cursor tells the client that this was the last page.
    return {200, Json{{"objects", objects}, {"cursor", more ? std::to_string(offset + limit) : ""}}};
}

// Stores a batch for the caller, all or nothing. The whole batch is checked before the transaction
// starts, so a malformed object costs no database work.
GameServer::Answer GameServer::Write(const std::string& caller, const std::string& body) {
    Json request = Parse(body);
    if (!request.is_object() || !request.contains("objects") || !request["objects"].is_array())
        return Fail(400, 3, "objects must be a list");
    const Json& objects = request["objects"];
    if (objects.empty() || int(objects.size()) > options_.maxObjects)
        return Fail(400, 3, "between 1 and " + std::to_string(options_.maxObjects) + " objects per write");
    struct Object {
        std::string collection, key, value, version;
        int64_t read = 1, write = 1;
    };
    std::vector<Object> batch;
    for (const Json& o : objects) {
        if (!o.is_object()) return Fail(400, 3, "an object must be a JSON object");
        // The value is JSON carried as a string. A nested object would read as empty text here and
        // be refused below.
        Object object{Text(o, "collection"), Text(o, "key"), Text(o, "value"), Text(o, "version")};
        if (object.collection.empty() || object.key.empty() || object.collection.size() > 128 ||
            object.key.size() > 128)
            return Fail(400, 3, "collection and key are required, at most 128 bytes");
        // A slash in the collection would split it into two path parts, and List could not reach
        // it.
        if (object.collection.find('/') != std::string::npos || HasControl(object.collection) ||
            object.key.find('\0') != std::string::npos)
            return Fail(400, 3, "collection or key holds a character it may not");
        if (!Parse(object.value).is_object()) return Fail(400, 3, "value must be a JSON object");
        auto read = Permission(o, "permission_read", 2);
        auto write = Permission(o, "permission_write", 1);
        if (!read || !write) return Fail(400, 3, "permission_read must be 0-2 and permission_write 0-1");
        object.read = *read;
        object.write = *write;
        batch.push_back(std::move(object));
    }

    Json acks = Json::array();
    // Held until the transaction ends: the connection is shared, so another handler's statements
    // would otherwise fall inside it.
    std::lock_guard lock(dbMutex_);
    // IMMEDIATE takes the write lock at the start, so no other connection can change a row between
    // its version check and its write.
    if (!Exec("BEGIN IMMEDIATE")) return Fail(500, 13, "can't write the objects");
    // Every failure after BEGIN has to leave through here, or the transaction would stay open on
    // the shared connection.
    auto abandon = [this](int status, int code, const char* message) {
        Exec("ROLLBACK");  // fails harmlessly when SQLite rolled back already
        return Fail(status, code, message);
    };
    int64_t now = Now();
    for (const Object& o : batch) {
        // Reads inside the transaction, so it sees rows written earlier in the same batch. If a
        // batch names a new key twice, both times with version *, the second one fails and the
        // first is undone.
        Statement stored(db_,
                         "SELECT version, permission_write FROM storage WHERE collection = ? AND user_id = ? AND "
                         "key = ?");
        stored.Bind(1, o.collection).Bind(2, caller).Bind(3, o.key);
        int found = stored.Step();
        if (found != SQLITE_ROW && found != SQLITE_DONE) return abandon(500, 13, "can't write the objects");
        bool exists = found == SQLITE_ROW;
        // A row stored with permission_write 0 can't be changed through this call again, not even
        // by its owner.
        if (exists && stored.Integer(1) == 0) return abandon(400, 3, "Storage write rejected - permission denied");
        // An empty version writes unconditionally, * demands that the key does not exist yet, and
        // anything else must equal the stored version.
        if (!o.version.empty() && (o.version == "*" ? exists : !exists || stored.Column(0) != o.version))
            return abandon(400, 3, "Storage write rejected - version check failed");
        // Derived from the value alone, so writing the same text again keeps the version, and a
        // client that holds it can still write.
        std::string version = platform::Sha256::Hex(platform::Sha256::Hash(o.value)).substr(0, 32);
        // create_time is missing from the update part, so an overwritten row keeps its first one.
        Statement upsert(db_,
                         "INSERT INTO storage (collection, key, user_id, value, version, permission_read, "
                         "permission_write, create_time, update_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON "
                         "CONFLICT (collection, user_id, key) DO UPDATE SET value = excluded.value, version = "
                         "excluded.version, permission_read = excluded.permission_read, permission_write = "
                         "excluded.permission_write, update_time = excluded.update_time");
        upsert.Bind(1, o.collection)
            .Bind(2, o.key)
            .Bind(3, caller)
            .Bind(4, o.value)
            .Bind(5, version)
            .Bind(6, o.read)
            .Bind(7, o.write)
            .Bind(8, now)
            .Bind(9, now);
        if (upsert.Step() != SQLITE_DONE) return abandon(500, 13, "can't write the objects");
        acks.push_back({{"collection", o.collection}, {"key", o.key}, {"version", version}, {"user_id", caller}});
    }
    // A failed commit may leave the transaction open, so it is rolled back like any other failure.
    if (!Exec("COMMIT")) return abandon(500, 13, "can't write the objects");
    return {200, Json{{"acks", acks}}};
}
