/*
 * Runs the game server on a local port and checks its answers over HTTP, its stored data after a
 * restart, and its database files and command line. A test normally starts a LocalGameServer, gets
 * a session from SignIn, then sends storage requests through Write and reads them back with
 * Stored, which needs the user id that UserIdOf takes from the session. Call makes well-formed
 * requests through httplib, while RawConnection sends partial, oversized or slow ones that an
 * ordinary client would not. The helpers use EXPECT rather than ASSERT, so a failed sign-in or
 * listing lets the calling test run on with an empty token or partial data.
 */
#include "FullDiskVfs.h"
#include "LocalGameServer.h"
#include "RawConnection.h"
#include "TestSupport.h"
#include "platform/core/Json.h"
#include "platform/services/Base64.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace game_server_test {

using PlainJson = nlohmann::json;
using testing_support::kTestServerKey;
using testing_support::LocalGameServer;

struct Answer {
    int status = 0;  // 0: no answer
    std::string text;
    // Parses without exceptions: text that is not JSON gives a discarded value, for which
    // is_object() is false. Calling value() on such a result still throws, so check the kind first
    // where the answer may be no object.
    PlainJson Body() const { return PlainJson::parse(text, nullptr, false); }
};

// The key is the user name of HTTP Basic authentication and the password stays empty, hence the
// trailing colon.
std::string KeyHeader() {
    return "Basic " + platform::Base64::Encode(std::string(kTestServerKey) + ":");
}

// Calls the server as any HTTP client does.
Answer Call(int port, const std::string& method, const std::string& path, const std::string& authorization,
            const std::string& body = "") {
    httplib::Client client("127.0.0.1", port);
    // A server that stops answering fails the test with status 0 after five seconds of silence
    // instead of hanging it.
    client.set_read_timeout(5, 0);
    httplib::Headers headers;
    // An empty authorization sends no header at all, which is not the same as a header with an
    // empty value.
    if (!authorization.empty()) headers.emplace("Authorization", authorization);
    // Anything other than GET and PUT goes out as a POST, and a body given with GET is dropped.
    httplib::Result result = method == "GET"   ? client.Get(path, headers)
                             : method == "PUT" ? client.Put(path, headers, body, "application/json")
                                               : client.Post(path, headers, body, "application/json");
    if (!result) return {};
    return {result->status, result->body};
}

using Raw = testing_support::RawConnection;

int StatusOf(const std::string& response) {
    return Raw::StatusOf(response);
}

// Signing in twice with one custom id reaches the same account, because create=true only makes it
// when it is absent; the full-disk test relies on this after its restart. The result carries the
// "Bearer " prefix, ready to pass to Call.
std::string SignIn(int port, const std::string& customId) {
    Answer answer = Call(port, "POST", "/v2/account/authenticate/custom?create=true", KeyHeader(),
                         PlainJson{{"id", customId}}.dump());
    EXPECT_EQ(answer.status, 200) << answer.text;
    return "Bearer " + answer.Body().value("token", "");
}

// Builds one storage object with the defaults that the tests override. The value is JSON text
// inside a string, not a nested object. Both permissions are 1, which lets the owner alone read
// and write it. An empty version writes unconditionally, "*" asks that the object not exist yet,
// and any other text must match the stored version.
PlainJson Object(const std::string& key, const std::string& value, const std::string& version = "") {
    return {{"collection", "save"}, {"key", key},           {"value", value},
            {"version", version},   {"permission_read", 1}, {"permission_write", 1}};
}

std::string WriteBody(const std::vector<PlainJson>& objects) {
    return PlainJson{{"objects", PlainJson(objects)}}.dump();
}

Answer Write(int port, const std::string& session, const std::vector<PlainJson>& objects) {
    return Call(port, "PUT", "/v2/storage", session, WriteBody(objects));
}

// The stored values of the caller's objects in "save", by key.
std::map<std::string, std::string> Stored(int port, const std::string& session, const std::string& userId) {
    // Reads page by page: the first request has an empty cursor, and each answer's cursor asks for
    // the next page until one comes back empty.
    std::map<std::string, std::string> values;
    std::string cursor;
    do {
        Answer answer =
            Call(port, "GET", "/v2/storage/save?limit=100&user_id=" + userId + "&cursor=" + cursor, session);
        EXPECT_EQ(answer.status, 200) << answer.text;
        PlainJson body = answer.Body();
        // An unreadable answer holds no cursor, so the loop ends here with what was gathered so
        // far. An object without "objects" is harmless: the lookup yields null, which iterates
        // zero times.
        if (!body.is_object()) break;
        for (const PlainJson& o : body["objects"])
            values[o.value("key", "")] = o.value("value", "");
        cursor = body.value("cursor", "");
    } while (!cursor.empty());
    return values;
}

// Takes the user id from the token itself, without asking the server or checking the signature.
// Dropping the seven characters of "Bearer " leaves three parts split by dots; for "h.p.s" the
// dots are at 1 and 3, so substr(2, 1) gives the payload "p". A payload that cannot be decoded
// gives an empty id.
std::string UserIdOf(const std::string& session) {
    std::string token = session.substr(7);
    size_t first = token.find('.'), last = token.rfind('.');
    auto payload = platform::Base64::Decode(token.substr(first + 1, last - first - 1), true);
    return PlainJson::parse(payload.value_or("{}"), nullptr, false).value("uid", "");
}

// Arrays inside one another, properly closed: Nested(2) is "[[]]".
std::string Nested(int depth) {
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

// Works on raw connections because httplib would work out a correct length and send the whole
// body, while these cases need a declared length with no body behind it.
TEST(GameServerBodyTest, BodiesPastTheLimitAndCredentialsAreRefusedBeforeTheBodyIsRead) {
    LocalGameServer server;
    ASSERT_TRUE(server.Ok());
    const std::string path = "/v2/account/authenticate/custom?create=true";
    const std::string big(300 * 1024, ' ');
    struct Case {
        const char* name;
        std::string head;  // request line and headers
        std::string body;
        int status;
    };
    // Leaves the header block open, so each case must end its own headers with a blank line.
    auto head = [&](const std::string& headers) {
        return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" + headers;
    };
    // Encodes a body for chunked transfer: a size in hexadecimal, the bytes, and a zero chunk to
    // finish. The 307200 bytes of `big` become 37 chunks of 8192 (written "2000") and one of 4096
    // (written "1000"). No total length is declared, so the server has to count as it reads.
    auto chunked = [](const std::string& body) {
        std::string out;
        for (size_t at = 0; at < body.size(); at += 8192) {
            std::string part = body.substr(at, 8192);
            char size[16];
            std::snprintf(size, sizeof size, "%zx\r\n", part.size());
            out += size + part + "\r\n";
        }
        return out + "0\r\n\r\n";
    };
    const std::string key = "Authorization: " + KeyHeader() + "\r\n";
    // The order of the checks matters too: without a valid key, 100 MB declared answers 401 and
    // not 413, so credentials are judged before size.
    const Case cases[] = {
        // The answers that come from the headers alone are read before any body is sent.
        {"declared length past the limit", head(key + "Content-Length: 300000\r\n\r\n"), "", 413},
        {"chunked past the limit", head(key + "Transfer-Encoding: chunked\r\n\r\n"), chunked(big), 413},
        {"no key, 100 MB declared", head("Content-Length: 100000000\r\n\r\n"), "", 401},
        {"no key, chunked", head("Transfer-Encoding: chunked\r\n\r\n"), "", 401},
        {"wrong key", head("Authorization: Basic eDp5\r\nContent-Length: 100000000\r\n\r\n"), "", 401},
        {"no session for a write", "PUT /v2/storage HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000000\r\n\r\n",
         "", 401},
        {"a length that is not a number", head(key + "Content-Length: 12x\r\n\r\n"), "", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Raw raw(server.Port());
        ASSERT_TRUE(raw.Connected());
        raw.Send(c.head);
        // The result of Send is left unchecked, since a server that refuses part-way may close
        // before the rest is sent; only the status it answers counts.
        raw.Send(c.body);
        EXPECT_EQ(StatusOf(raw.Receive()), c.status);
    }
    // The server still answers, and a body within the limit still counts.
    Answer fine = Call(server.Port(), "POST", path, KeyHeader(), R"({"id": "body-test-id"})");
    EXPECT_EQ(fine.status, 200) << fine.text;
}

TEST(GameServerBodyTest, NestingStopsAtTheDepthOfTheGamesReader) {
    LocalGameServer server;
    ASSERT_TRUE(server.Ok());
    const std::string path = "/v2/account/authenticate/custom?create=true";
    // The body's object is one level: 127 more are allowed, 128 more are one too many.
    Answer within = Call(server.Port(), "POST", path, KeyHeader(),
                         R"({"id": "nested-id-1", "x": )" + Nested(platform::kMaxJsonDepth - 1) + "}");
    EXPECT_EQ(within.status, 200) << within.text;
    Answer deeper = Call(server.Port(), "POST", path, KeyHeader(),
                         R"({"id": "nested-id-2", "x": )" + Nested(platform::kMaxJsonDepth) + "}");
    EXPECT_EQ(deeper.status, 400) << deeper.text;
    // 200 KB of "[" (within the body limit) is refused as quickly as any bad body.
    Answer flood = Call(server.Port(), "POST", path, KeyHeader(), std::string(200 * 1024, '['));
    // The brackets are never closed, so this is malformed as well as deep. Getting 400 rather than
    // 0 shows that the server answered instead of failing inside its parser.
    EXPECT_EQ(flood.status, 400);
    // A stored value is held to the same depth.
    std::string session = SignIn(server.Port(), "nested-writer");
    // The deep text sits inside a string, so the request body itself is shallow and passes the
    // body's depth check. Only a separate check of the value can refuse it.
    PlainJson deepValue = Object("Deep", R"({"x": )" + Nested(platform::kMaxJsonDepth) + "}");
    EXPECT_EQ(Write(server.Port(), session, {deepValue}).status, 400);
}

// `acknowledged` mirrors what the server has promised: a key changes there only when its write
// answers 200. Comparing it with Stored, live and after a restart, catches both a lost write and a
// refused one that was kept.
TEST(GameServerWriteTest, AWriteThatDoesNotCommitAnswers500AndNothingAcknowledgedIsLost) {
    testing_support::TempDir dir;
    const std::string db = dir.File("server.db");
    // Declared ahead of both servers, so it is destroyed after them and stays in place while they
    // use the database.
    testing_support::FullDiskVfs disk;
    std::map<std::string, std::string> acknowledged;
    std::string userId;
    {
        // The inner scope ends this server before the second one opens the same file.
        LocalGameServer server(db);
        ASSERT_TRUE(server.Ok());
        std::string session = SignIn(server.Port(), "full-disk-account");
        userId = UserIdOf(session);
        for (int i = 0; i < 40; ++i) {
            std::string key = "k" + std::to_string(i), value = R"({"n": 0, "i": )" + std::to_string(i) + "}";
            ASSERT_EQ(Write(server.Port(), session, {Object(key, value)}).status, 200);
            acknowledged[key] = value;
        }
        disk.SetFull(true);
        int refused = 0;
        for (int i = 0; i < 40; ++i) {
            // Same keys as before, but with "n" at 1 instead of 0, so a refused write that still
            // reached the store would show in the comparison.
            std::string key = "k" + std::to_string(i), value = R"({"n": 1, "i": )" + std::to_string(i) + "}";
            Answer answer = Write(server.Port(), session, {Object(key, value)});
            if (answer.status == 200) acknowledged[key] = value;
            if (answer.status == 500) ++refused;
            EXPECT_TRUE(answer.status == 200 || answer.status == 500) << answer.status;
        }
        EXPECT_EQ(refused, 40) << "nothing can commit on a full disk";
        // Reads must keep working while the disk is full, and must show the values from the first
        // round.
        EXPECT_EQ(Stored(server.Port(), session, userId), acknowledged) << "live";
        disk.SetFull(false);
        std::string value = R"({"n": 2})";
        // The same server process and session must write again once there is room, with no
        // restart.
        ASSERT_EQ(Write(server.Port(), session, {Object("k0", value)}).status, 200) << "the server recovers";
        acknowledged["k0"] = value;
    }
    LocalGameServer restarted(db);
    ASSERT_TRUE(restarted.Ok());
    // A new session for the old account is read with the user id saved earlier. Had the account
    // been lost, the new one could not see these owner-only objects.
    std::string session = SignIn(restarted.Port(), "full-disk-account");
    EXPECT_EQ(Stored(restarted.Port(), session, userId), acknowledged) << "after a restart";
}

TEST(GameServerWriteTest, VersionsGuardWritesAsTheProtocolGivesThem) {
    LocalGameServer server;
    ASSERT_TRUE(server.Ok());
    std::string session = SignIn(server.Port(), "versions-account");
    std::string userId = UserIdOf(session);
    // "*" succeeds here because "Main" does not exist yet; the same condition is tried again
    // below, once it does.
    Answer first = Write(server.Port(), session, {Object("Main", R"({"v": 1})", "*")});
    ASSERT_EQ(first.status, 200) << first.text;
    std::string version = first.Body()["acks"][0].value("version", "");
    ASSERT_FALSE(version.empty());
    // Writing with the current version succeeds and replaces it, which turns `version` into the
    // stale one used by the first case.
    Answer second = Write(server.Port(), session, {Object("Main", R"({"v": 2})", version)});
    ASSERT_EQ(second.status, 200) << second.text;
    struct Case {
        const char* name;
        std::string version;
        int status;
    };
    const Case cases[] = {
        {"stale version", version, 400},
        {"\"*\" on an object that exists", "*", 400},
        {"made-up version", "0123456789abcdef0123456789abcdef", 400},
        {"empty version writes unconditionally", "", 200},
    };
    // The cases share one object and run in order. Only the last may change it, and the value it
    // writes holds its own name, which the batch check reads back at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer answer =
            Write(server.Port(), session, {Object("Main", std::string(R"({"case": ")") + c.name + "\"}", c.version)});
        EXPECT_EQ(answer.status, c.status) << answer.text;
        if (c.status != 200) {
            EXPECT_EQ(answer.Body().value("code", 0), 3);
        }
    }
    // A batch with one failed condition writes none of its objects.
    Answer batch = Write(server.Port(), session,
                         {Object("Other", R"({"b": 1})"), Object("Main", R"({"b": 1})", "not-the-version")});
    EXPECT_EQ(batch.status, 400);
    auto stored = Stored(server.Port(), session, userId);
    // "Other" has no condition and comes first in the batch, so it would be stored if the server
    // wrote objects one at a time until one failed.
    EXPECT_EQ(stored.count("Other"), 0u);
    EXPECT_EQ(stored["Main"], R"({"case": "empty version writes unconditionally"})");
}

TEST(GameServerInputTest, BadInputIsRefusedWithAFixedMessage) {
    LocalGameServer server;
    ASSERT_TRUE(server.Ok());
    const int port = server.Port();
    std::string session = SignIn(port, "input-account");
    std::string other = SignIn(port, "input-account-2");
    std::string userId = UserIdOf(session);
    // Takes the name "taken-name" for one device, so that the case with a second device meets a
    // conflict.
    ASSERT_EQ(Call(port, "POST", "/v2/account/authenticate/device?create=true&username=taken-name", KeyHeader(),
                   R"({"id": "device-id-taken-1"})")
                  .status,
              200);
    // Starts from a valid object and replaces only the named fields, so a refusal comes from the
    // changed field and not from something else in the request.
    auto object = [](const PlainJson& changes) {
        PlainJson o = Object("Key", "{}");
        o.update(changes);
        return std::vector<PlainJson>{o};
    };
    struct Case {
        const char* name;
        std::string method, path, body;
        int status;
        const char* message;  // empty: any
    };
    const std::string device = "/v2/account/authenticate/device?create=true";
    // The key with NUL is given its length of 4, since a plain literal would end at "Ke" and be a
    // valid key. The bytes FF and FE never occur in UTF-8.
    const Case cases[] = {
        {"username not UTF-8", "POST", device + "&username=%FF%FE", R"({"id": "device-id-utf8"})", 400,
         "username is not valid"},
        {"username with a control character", "POST", device + "&username=a%0Ab", R"({"id": "device-id-ctl"})", 400,
         "username is not valid"},
        {"username taken", "POST", device + "&username=taken-name", R"({"id": "device-id-taken-2"})", 409, ""},
        {"device id with a newline", "POST", device, R"({"id": "device-id\n-forged"})", 400, ""},
        {"device id with NUL", "POST", device, R"({"id": "device-id\u0000-cut"})", 400, ""},
        {"permission_read 5", "PUT", "/v2/storage", WriteBody(object({{"permission_read", 5}})), 400, ""},
        {"permission_read -1", "PUT", "/v2/storage", WriteBody(object({{"permission_read", -1}})), 400, ""},
        {"permission_write 2", "PUT", "/v2/storage", WriteBody(object({{"permission_write", 2}})), 400, ""},
        {"permission_write as text", "PUT", "/v2/storage", WriteBody(object({{"permission_write", "1"}})), 400, ""},
        {"key with NUL", "PUT", "/v2/storage", WriteBody(object({{"key", std::string("Ke\0y", 4)}})), 400, ""},
        {"collection with /", "PUT", "/v2/storage", WriteBody(object({{"collection", "save/x"}})), 400, ""},
        {"no call at all", "GET", "/v2", "", 404, ""},
        {"no call under storage", "GET", "/v2/storage", "", 404, ""},
        {"limit not a number", "GET", "/v2/storage/save?user_id=" + userId + "&limit=ten", "", 400, ""},
        {"cursor not a number", "GET", "/v2/storage/save?user_id=" + userId + "&cursor=-5", "", 400, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The POST cases are sign-ins, which take the server key; the others act for a signed-in
        // player and need a session.
        std::string authorization = c.method == "POST" ? KeyHeader() : session;
        Answer answer = Call(port, c.method, c.path, authorization, c.body);
        EXPECT_EQ(answer.status, c.status) << answer.text;
        if (*c.message) {
            EXPECT_EQ(answer.Body().value("message", ""), c.message);
        }
        EXPECT_EQ(answer.text.find("what"), std::string::npos) << answer.text;
        // Messages of the JSON library's exceptions begin with "[json.exception.", so this text in
        // an answer would mean that a raw parser error reached the client.
        EXPECT_EQ(answer.text.find("json.exception"), std::string::npos) << answer.text;
    }
    // The device refused for its name still signs in without one: nothing of it was stored.
    EXPECT_EQ(Call(port, "POST", device, KeyHeader(), R"({"id": "device-id-utf8"})").status, 200);

    // permission_write 0: stored once, never written again by a client.
    ASSERT_EQ(Write(port, session, object({{"key", "Locked"}, {"permission_write", 0}})).status, 200);
    // This request carries the default permission_write of 1, so the permission already stored
    // must decide, not the one in the new write.
    EXPECT_EQ(Write(port, session, object({{"key", "Locked"}, {"value", R"({"x": 1})"}})).status, 400);
    EXPECT_EQ(Stored(port, session, userId)["Locked"], "{}");
    // permission_read 0 is for the server alone; 2 is public.
    ASSERT_EQ(Write(port, session, object({{"key", "Hidden"}, {"permission_read", 0}})).status, 200);
    ASSERT_EQ(Write(port, session, object({{"key", "Public"}, {"permission_read", 2}})).status, 200);
    // Even the owner's own listing leaves out an object with permission_read 0.
    EXPECT_EQ(Stored(port, session, userId).count("Hidden"), 0u);
    auto seen = Stored(port, other, userId);
    // The second account sees "Public" alone: "Locked" kept the default permission_read of 1,
    // which is for its owner, and "Hidden" is shown to no client.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.count("Public"), 1u);
}

TEST(GameServerInputTest, ARefusalIsLoggedOnOneEscapedLine) {
    LocalGameServer server;
    ASSERT_TRUE(server.Ok());
    // Capturing starts once the server is up, so its start-up output stays out of `log`.
    testing::internal::CaptureStderr();
    // Decoded, the path holds a line break followed by text that looks like a log entry of its
    // own.
    Answer answer = Call(server.Port(), "GET", "/v2/storage/a%0A[0]%20info:%20forged?limit=1", "Bearer x");
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer.status, 401);
    // The line break must appear as the four characters \x0a, keeping the entry on one line. The
    // newline right after "forged" also shows that the query string is not logged.
    EXPECT_NE(log.find("blockyard-server: 401 for GET /v2/storage/a\\x0a[0] info: forged\n"), std::string::npos) << log;
}

TEST(GameServerInputTest, HeadersAreBoundedAndExpiredSessionsRemoved) {
    testing_support::TempDir dir;
    GameServer::Options options = LocalGameServer::Defaults(dir.File("server.db"));
    options.refreshSeconds = 0;  // every refresh token is expired as soon as it is issued
    LocalGameServer server(options);
    ASSERT_TRUE(server.Ok());
    {
        Raw raw(server.Port());
        std::string headers = "GET /v2/storage/save HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        // These lines add about 113 KB of headers in a request without a body.
        for (int i = 0; i < 2000; ++i)
            headers += "X-Filler-" + std::to_string(i) + ": " + std::string(40, 'f') + "\r\n";
        raw.Send(headers + "\r\n");
        int status = StatusOf(raw.Receive());
        // Either status will do: what matters is that the server refuses the headers, not which
        // limit it names.
        EXPECT_TRUE(status == 431 || status == 413) << status;
    }
    // Five sign-ins would leave five expired rows if nothing removed them.
    for (int i = 0; i < 5; ++i)
        SignIn(server.Port(), "expiring-account");
    server.Stop();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File("server.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM sessions", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    // One row may remain, since no later sign-in follows the last one to clear its session.
    EXPECT_LE(sqlite3_column_int(count, 0), 1) << "the expired sessions are gone";
    sqlite3_finalize(count);
    sqlite3_close(db);
}

TEST(GameServerSlowClientTest, SlowClientsHoldNoWorkerAndARequestHasADeadline) {
    GameServer::Options options = LocalGameServer::Defaults();
    options.requestSeconds = 2;
    LocalGameServer server(options);
    ASSERT_TRUE(server.Ok());
    // More slow clients than the old server had workers, each sending a header line now and then.
    std::vector<std::unique_ptr<Raw>> slow;
    // The headers lack their closing blank line, so none of these requests ever becomes complete.
    for (int i = 0; i < 32; ++i) {
        slow.push_back(std::make_unique<Raw>(server.Port()));
        slow.back()->Send("POST /v2/account/authenticate/custom HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    auto start = std::chrono::steady_clock::now();
    // Three rounds with pauses of 300 ms take about 0.9 seconds, inside the 2-second deadline, so
    // the slow requests are still pending while the normal call is made.
    for (int round = 0; round < 3; ++round) {
        for (auto& raw : slow)
            raw->Send("X-Slow: " + std::to_string(round) + "\r\n");
        Answer answer = Call(server.Port(), "POST", "/v2/account/authenticate/custom?create=true", KeyHeader(),
                             R"({"id": "among-slow-clients"})");
        EXPECT_EQ(answer.status, 200) << "round " << round;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    // Past the deadline the server has closed every one of them, though each kept sending.
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(3500)) {
        for (auto& raw : slow)
            raw->Send("X-Slow: more\r\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    // A connection counts as closed when it reports so or, failing that, when a last send fails.
    int closed = 0;
    for (auto& raw : slow)
        closed += raw->Closed() || !raw->Send("X-Slow: last\r\n") ? 1 : 0;
    EXPECT_EQ(closed, 32);
}

TEST(GameServerFilesTest, TheDatabaseIsOwnerOnly) {
    testing_support::TempDir dir;
    const std::string db = dir.File("server.db");
    // With this mask a file created in the usual way would get mode 0644, so 0600 below has to
    // come from the server. The mask belongs to the whole process and is put back before the first
    // ASSERT can leave the test.
    mode_t before = ::umask(022);
    LocalGameServer server(db);
    ::umask(before);
    ASSERT_TRUE(server.Ok());
    // The sign-in writes to the database, so its -wal and -shm companions exist. They are checked
    // while the server runs, because SQLite normally removes them when the last connection closes.
    SignIn(server.Port(), "owner-only-account");
    for (const std::string& path : {db, db + "-wal", db + "-shm"}) {
        SCOPED_TRACE(path);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The mask 0777 drops the file-type bits that st_mode also holds.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

// The server's command line, run as a user runs it.
std::string RunServer(const std::string& arguments, int& status) {
    // The arguments pass through the shell unquoted, so callers must quote what needs it. Error
    // output is joined to standard output, so refusals show up in the result too.
    std::string command = std::string(BLOCKYARD_SERVER_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    size_t n;
    while (pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    // pclose waits for the process and returns its wait status, not the plain exit code, so
    // compare it only with 0. A pipe that could not be opened gives -1.
    status = pipe ? ::pclose(pipe) : -1;
    return output;
}

TEST(GameServerFilesTest, CommandLineRefusesAPortOutOfRangeAndPrefersTheEnvironment) {
    // One port above 65535, one below zero and one that is no number. RunServer reads until the
    // output ends, so it returns only if the server refuses and exits instead of starting to
    // serve.
    for (const char* port : {"70000", "-1", "x"}) {
        SCOPED_TRACE(port);
        int status = 0;
        std::string output = RunServer(std::string("--port ") + port + " --db :memory: --server-key k", status);
        EXPECT_NE(status, 0);
        EXPECT_EQ(output.find("listening"), std::string::npos) << output;
    }
    int status = 0;
    std::string help = RunServer("--help", status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(help.find("BLOCKYARD_SERVER_KEY"), std::string::npos);
    // A key given as an argument can be seen by other users in the process list, and the help has
    // to mention it.
    EXPECT_NE(help.find("process list"), std::string::npos);
}

}  // namespace game_server_test
