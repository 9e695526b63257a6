#include "server/GameServer.h"

#include "platform/services/Base64.h"
#include "platform/services/SecureRandom.h"
#include "platform/services/Sha256.h"

#include <httplib.h>
#include <sqlite3.h>
#include <chrono>
#include <nlohmann/json.hpp>

using Json = nlohmann::json;

struct GameServer::Reply {
    int status = 200;
    Json body;
};

namespace {

int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

GameServer::Reply Fail(int status, int code, const std::string& message) {
    return {status, Json{{"error", message}, {"message", message}, {"code", code}}};
}

std::string Text(const Json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

std::string Bearer(const std::string& authorization) {
    static const std::string prefix = "Bearer ";
    return authorization.compare(0, prefix.size(), prefix) == 0 ? authorization.substr(prefix.size()) : "";
}

// A prepared statement with bound parameters, finalized on scope exit.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    bool Ok() const { return stmt_ != nullptr; }
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    std::string Column(int index) {
        const unsigned char* text = sqlite3_column_text(stmt_, index);
        return text ? reinterpret_cast<const char*>(text) : "";
    }
    int64_t Integer(int index) { return sqlite3_column_int64(stmt_, index); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

GameServer::GameServer(Options options) : options_(std::move(options)), http_(std::make_unique<httplib::Server>()) {}

GameServer::~GameServer() {
    Stop();
    if (db_) sqlite3_close(db_);
}

bool GameServer::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool GameServer::Open(std::string& error) {
    if (options_.serverKey.empty()) {
        error = "no server key (--server-key or BLOCKYARD_SERVER_KEY)";
        return false;
    }
    if (options_.jwtSecret.empty()) {
        auto secret = platform::SecureRandom::Bytes(32);
        if (!secret) {
            error = "no random source for the signing secret";
            return false;
        }
        options_.jwtSecret = *secret;
    }
    if (sqlite3_open_v2(options_.dbPath.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        error = "can't open the database: " + std::string(db_ ? sqlite3_errmsg(db_) : "out of memory");
        return false;
    }
    sqlite3_busy_timeout(db_, 5000);
    if (!Exec("PRAGMA journal_mode=WAL") ||
        !Exec("CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, username TEXT NOT NULL, device_hash TEXT "
              "UNIQUE, custom_hash TEXT UNIQUE, create_time INTEGER NOT NULL)") ||
        !Exec("CREATE TABLE IF NOT EXISTS sessions (id TEXT PRIMARY KEY, user_id TEXT NOT NULL, expires INTEGER NOT "
              "NULL)") ||
        !Exec("CREATE TABLE IF NOT EXISTS storage (collection TEXT NOT NULL, key TEXT NOT NULL, user_id TEXT NOT "
              "NULL, value TEXT NOT NULL, version TEXT NOT NULL, permission_read INTEGER NOT NULL, "
              "permission_write INTEGER NOT NULL, create_time INTEGER NOT NULL, update_time INTEGER NOT NULL, "
              "PRIMARY KEY (collection, user_id, key))")) {
        // journal_mode fails harmlessly for :memory:, so only the tables count.
        if (!Exec("SELECT 1 FROM users LIMIT 0")) {
            error = "can't create the tables: " + std::string(sqlite3_errmsg(db_));
            return false;
        }
    }

    http_->set_payload_max_length(options_.maxBodyBytes);
    // One request per connection: an idle kept-alive connection would hold a worker thread.
    http_->set_keep_alive_max_count(1);
    http_->set_read_timeout(5, 0);
    auto send = [](httplib::Response& res, const Reply& reply) {
        res.status = reply.status;
        res.set_content(reply.body.dump(), "application/json");
    };
    auto authHandler = [this, send](const std::string& kind) {
        return [this, send, kind](const httplib::Request& req, httplib::Response& res) {
            bool create = !req.has_param("create") || req.get_param_value("create") != "false";
            send(res, Authenticate(kind, req.body, req.get_header_value("Authorization"), create,
                                   req.get_param_value("username")));
        };
    };
    http_->Post("/v2/account/authenticate/device", authHandler("device"));
    http_->Post("/v2/account/authenticate/custom", authHandler("custom"));
    http_->Post("/v2/account/session/refresh", [this, send](const httplib::Request& req, httplib::Response& res) {
        send(res, Refresh(req.body, req.get_header_value("Authorization")));
    });
    auto limitOf = [](const httplib::Request& req) {
        std::string text = req.get_param_value("limit");
        int limit = 10;
        try {
            if (!text.empty()) limit = std::stoi(text);
        } catch (const std::exception&) {
            limit = 10;
        }
        return limit;
    };
    http_->Get(R"(/v2/storage/([^/]+))", [this, send, limitOf](const httplib::Request& req, httplib::Response& res) {
        send(res, List(req.get_header_value("Authorization"), req.matches[1], req.get_param_value("user_id"),
                       limitOf(req), req.get_param_value("cursor")));
    });
    http_->Get(R"(/v2/storage/([^/]+)/([^/]+))",
               [this, send, limitOf](const httplib::Request& req, httplib::Response& res) {
                   send(res, List(req.get_header_value("Authorization"), req.matches[1], req.matches[2], limitOf(req),
                                  req.get_param_value("cursor")));
               });
    http_->Put("/v2/storage", [this, send](const httplib::Request& req, httplib::Response& res) {
        send(res, Write(req.get_header_value("Authorization"), req.body));
    });
    int threads = options_.threads;
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };

    port_ = options_.port == 0 ? http_->bind_to_any_port(options_.host)
                               : (http_->bind_to_port(options_.host, options_.port) ? options_.port : -1);
    if (port_ <= 0) {
        error = "can't listen on " + options_.host + ":" + std::to_string(options_.port);
        return false;
    }
    return true;
}

void GameServer::Run() {
    http_->listen_after_bind();
}

void GameServer::Stop() {
    if (http_) http_->stop();
}

bool GameServer::ServerKeyOk(const std::string& authorization) const {
    static const std::string prefix = "Basic ";
    if (authorization.compare(0, prefix.size(), prefix) != 0) return false;
    auto decoded = platform::Base64::Decode(authorization.substr(prefix.size()));
    return decoded && SameText(*decoded, options_.serverKey + ":");
}

std::string GameServer::Sign(const std::string& userId, const std::string& userName, const std::string& type,
                             int64_t expiresAt) const {
    Json header = {{"alg", "HS256"}, {"typ", "JWT"}};
    auto tid = platform::SecureRandom::Hex(16).value_or("");
    Json payload = {{"uid", userId}, {"usn", userName}, {"exp", expiresAt}, {"tid", tid}, {"typ", type}};
    std::string unsigned_ =
        platform::Base64::Encode(header.dump(), true) + "." + platform::Base64::Encode(payload.dump(), true);
    auto mac = platform::Sha256::Hmac(options_.jwtSecret, unsigned_);
    return unsigned_ + "." +
           platform::Base64::Encode(std::string_view(reinterpret_cast<const char*>(mac.data()), mac.size()), true);
}

std::string GameServer::Verify(const std::string& token, const std::string& type) const {
    size_t last = token.rfind('.');
    size_t first = token.find('.');
    if (first == std::string::npos || last == first) return "";
    auto mac = platform::Sha256::Hmac(options_.jwtSecret, std::string_view(token).substr(0, last));
    std::string expected =
        platform::Base64::Encode(std::string_view(reinterpret_cast<const char*>(mac.data()), mac.size()), true);
    if (!SameText(expected, token.substr(last + 1))) return "";
    auto payload = platform::Base64::Decode(std::string_view(token).substr(first + 1, last - first - 1), true);
    Json claims = payload ? Json::parse(*payload, nullptr, false) : Json();
    if (!claims.is_object() || Text(claims, "typ") != type || !claims.contains("exp") ||
        !claims["exp"].is_number_integer() || claims["exp"].get<int64_t>() <= Now())
        return "";
    return Text(claims, "uid");
}

GameServer::Reply GameServer::Issue(const std::string& userId, const std::string& userName, bool created) {
    int64_t refreshExpires = Now() + options_.refreshSeconds;
    std::string refresh = Sign(userId, userName, "refresh", refreshExpires);
    {
        std::lock_guard lock(dbMutex_);
        Statement insert(db_, "INSERT OR REPLACE INTO sessions (id, user_id, expires) VALUES (?, ?, ?)");
        insert.Bind(1, platform::Sha256::Hex(platform::Sha256::Hash(refresh))).Bind(2, userId).Bind(3, refreshExpires);
        if (insert.Step() != SQLITE_DONE) return Fail(500, 13, "can't store the session");
    }
    return {200, Json{{"created", created},
                      {"token", Sign(userId, userName, "session", Now() + options_.tokenSeconds)},
                      {"refresh_token", refresh}}};
}

GameServer::Reply GameServer::Authenticate(const std::string& kind, const std::string& body,
                                           const std::string& authorization, bool create, const std::string& username) {
    if (!ServerKeyOk(authorization)) return Fail(401, 16, "Server key invalid");
    Json request = Json::parse(body, nullptr, false);
    std::string id = request.is_object() ? Text(request, "id") : "";
    size_t minimum = kind == "device" ? 10 : 6;
    if (id.size() < minimum || id.size() > 128)
        return Fail(400, 3, kind + " id is required and must be " + std::to_string(minimum) + "-128 bytes");
    if (username.size() > 128) return Fail(400, 3, "username is too long");
    std::string hash = platform::Sha256::Hex(platform::Sha256::Hash(kind + ":" + id));
    const char* find = kind == "device" ? "SELECT id, username FROM users WHERE device_hash = ?"
                                        : "SELECT id, username FROM users WHERE custom_hash = ?";
    std::string userId, userName;
    bool created = false;
    {
        std::lock_guard lock(dbMutex_);
        Statement select(db_, find);
        select.Bind(1, hash);
        if (select.Step() == SQLITE_ROW) {
            userId = select.Column(0);
            userName = select.Column(1);
        } else if (!create) {
            return Fail(404, 5, "User account not found");
        } else {
            auto newId = platform::SecureRandom::Hex(16);
            if (!newId) return Fail(500, 13, "no random source");
            userId = *newId;
            userName = username.empty() ? "u" + newId->substr(0, 10) : username;
            const char* add = kind == "device"
                                  ? "INSERT INTO users (id, username, device_hash, create_time) VALUES (?, ?, ?, ?)"
                                  : "INSERT INTO users (id, username, custom_hash, create_time) VALUES (?, ?, ?, ?)";
            Statement insert(db_, add);
            insert.Bind(1, userId).Bind(2, userName).Bind(3, hash).Bind(4, Now());
            if (insert.Step() != SQLITE_DONE) return Fail(409, 6, "can't create the account");
            created = true;
        }
    }
    return Issue(userId, userName, created);
}

GameServer::Reply GameServer::Refresh(const std::string& body, const std::string& authorization) {
    if (!ServerKeyOk(authorization)) return Fail(401, 16, "Server key invalid");
    Json request = Json::parse(body, nullptr, false);
    std::string token = request.is_object() ? Text(request, "token") : "";
    std::string userId = Verify(token, "refresh");
    if (userId.empty()) return Fail(401, 16, "Refresh token invalid or expired");
    std::string userName;
    {
        std::lock_guard lock(dbMutex_);
        Statement session(db_, "DELETE FROM sessions WHERE id = ? AND user_id = ?");
        session.Bind(1, platform::Sha256::Hex(platform::Sha256::Hash(token))).Bind(2, userId);
        if (session.Step() != SQLITE_DONE || sqlite3_changes(db_) != 1)
            return Fail(401, 16, "Refresh token invalid or expired");
        Statement user(db_, "SELECT username FROM users WHERE id = ?");
        user.Bind(1, userId);
        if (user.Step() != SQLITE_ROW) return Fail(404, 5, "User account not found");
        userName = user.Column(0);
    }
    return Issue(userId, userName, false);
}

GameServer::Reply GameServer::List(const std::string& authorization, const std::string& collection,
                                   const std::string& userId, int limit, const std::string& cursor) {
    std::string caller = Verify(Bearer(authorization), "session");
    if (caller.empty()) return Fail(401, 16, "Auth token invalid");
    if (limit < 1 || limit > 100) return Fail(400, 3, "Invalid limit - limit must be between 1 and 100");
    int64_t offset = 0;
    try {
        if (!cursor.empty()) offset = std::stoll(cursor);
    } catch (const std::exception&) {
        return Fail(400, 3, "Malformed cursor");
    }
    if (offset < 0) return Fail(400, 3, "Malformed cursor");
    Json objects = Json::array();
    bool more = false;
    {
        std::lock_guard lock(dbMutex_);
        Statement select(db_,
                         "SELECT key, user_id, value, version, permission_read, permission_write, create_time, "
                         "update_time FROM storage WHERE collection = ? AND user_id = ? AND (user_id = ? OR "
                         "permission_read = 2) ORDER BY key LIMIT ? OFFSET ?");
        select.Bind(1, collection).Bind(2, userId).Bind(3, caller).Bind(4, int64_t(limit) + 1).Bind(5, offset);
        while (select.Step() == SQLITE_ROW) {
            if (int(objects.size()) == limit) {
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
    return {200, Json{{"objects", objects}, {"cursor", more ? std::to_string(offset + limit) : ""}}};
}

GameServer::Reply GameServer::Write(const std::string& authorization, const std::string& body) {
    std::string caller = Verify(Bearer(authorization), "session");
    if (caller.empty()) return Fail(401, 16, "Auth token invalid");
    Json request = Json::parse(body, nullptr, false);
    if (!request.is_object() || !request.contains("objects") || !request["objects"].is_array())
        return Fail(400, 3, "objects must be a list");
    const Json& objects = request["objects"];
    if (objects.empty() || int(objects.size()) > options_.maxObjects)
        return Fail(400, 3, "between 1 and " + std::to_string(options_.maxObjects) + " objects per write");
    for (const Json& o : objects) {
        if (!o.is_object()) return Fail(400, 3, "an object must be a JSON object");
        std::string collection = Text(o, "collection"), key = Text(o, "key");
        if (collection.empty() || key.empty() || collection.size() > 128 || key.size() > 128)
            return Fail(400, 3, "collection and key are required, at most 128 bytes");
        Json value = Json::parse(Text(o, "value"), nullptr, false);
        if (!value.is_object()) return Fail(400, 3, "value must be a JSON object");
    }
    Json acks = Json::array();
    std::lock_guard lock(dbMutex_);
    Exec("BEGIN IMMEDIATE");
    for (const Json& o : objects) {
        std::string value = Text(o, "value");
        std::string version = platform::Sha256::Hex(platform::Sha256::Hash(value)).substr(0, 32);
        int64_t read = o.contains("permission_read") && o["permission_read"].is_number_integer()
                           ? o["permission_read"].get<int64_t>()
                           : 1;
        int64_t write = o.contains("permission_write") && o["permission_write"].is_number_integer()
                            ? o["permission_write"].get<int64_t>()
                            : 1;
        Statement upsert(db_,
                         "INSERT INTO storage (collection, key, user_id, value, version, permission_read, "
                         "permission_write, create_time, update_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON "
                         "CONFLICT (collection, user_id, key) DO UPDATE SET value = excluded.value, version = "
                         "excluded.version, permission_read = excluded.permission_read, permission_write = "
                         "excluded.permission_write, update_time = excluded.update_time");
        int64_t now = Now();
        upsert.Bind(1, Text(o, "collection"))
            .Bind(2, Text(o, "key"))
            .Bind(3, caller)
            .Bind(4, value)
            .Bind(5, version)
            .Bind(6, std::clamp<int64_t>(read, 0, 2))
            .Bind(7, std::clamp<int64_t>(write, 0, 1))
            .Bind(8, now)
            .Bind(9, now);
        if (upsert.Step() != SQLITE_DONE) {
            Exec("ROLLBACK");
            return Fail(500, 13, "can't write the objects");
        }
        acks.push_back({{"collection", Text(o, "collection")},
                        {"key", Text(o, "key")},
                        {"version", version},
                        {"user_id", caller}});
    }
    Exec("COMMIT");
    return {200, Json{{"acks", acks}}};
}
