/*
 * Checks the hash and Base64 helpers against fixed vectors, then drives the game server client
 * over HTTP on the loopback address. A client call returns a task, and the test hands that task
 * and its client to Await before it reads the session, objects, status or error. The fixture tests
 * use LocalGameServer for normal behaviour and refusals. The fault tests run a small server with
 * one canned answer, or no server, and look at how the task fails.
 */
#include "LocalGameServer.h"
#include "platform/services/Base64.h"
#include "platform/services/GameServerClient.h"
#include "platform/services/Sha256.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

using platform::GameServerClient;
using platform::StorageObject;
using testing_support::Await;
using testing_support::LocalGameServer;

TEST(Sha256Test, MatchesKnownDigests) {
    EXPECT_EQ(platform::Sha256::Hex(platform::Sha256::Hash("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 1000 bytes are 15 full blocks of 64 and 40 bytes more, so this covers state carried from
    // block to block, which the three bytes of "abc" do not.
    EXPECT_EQ(platform::Sha256::Hex(platform::Sha256::Hash(std::string(1000, 'a'))),
              "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
    // RFC 4231, test case 2.
    EXPECT_EQ(platform::Sha256::Hex(platform::Sha256::Hmac("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // RFC 4231, test case 6: a key longer than the block is hashed first.
    EXPECT_EQ(platform::Sha256::Hex(platform::Sha256::Hmac(std::string(131, '\xaa'),
                                                           "Test Using Larger Than Block-Size Key - Hash Key First")),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    // The text has 16 bytes, one more than a multiple of three, hence the two padding signs.
    // Decode must take the same text without them.
    EXPECT_EQ(platform::Base64::Encode("any carnal pleas"), "YW55IGNhcm5hbCBwbGVhcw==");
    EXPECT_EQ(platform::Base64::Decode("YW55IGNhcm5hbCBwbGVhcw").value_or(""), "any carnal pleas");
    EXPECT_FALSE(platform::Base64::Decode("a*b"));
}

class GameServerClientTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
    // server that did not start.
    void SetUp() override { ASSERT_TRUE(server.Ok()); }
    // Uses EXPECT because ASSERT can only return from a void function. If sign-in fails, the
    // caller gets an empty session and the test runs on.
    platform::GameServerSession SignIn(GameServerClient& client, const std::string& id) {
        auto task = client.AuthenticateCustom(id);
        EXPECT_TRUE(Await(client, task));
        EXPECT_EQ(task->error, "");
        return task->session.value_or(platform::GameServerSession{});
    }
    LocalGameServer server;
};

TEST_F(GameServerClientTest, AccountsSessionsAndOwnerOnlyObjects) {
    GameServerClient client(server.Settings());
    // Signs in without the helper, so that a missing session stops the test here and prints the
    // task's error.
    auto first = client.AuthenticateCustom("secret-custom-id-1");
    ASSERT_TRUE(Await(client, first));
    ASSERT_TRUE(first->session) << first->error;
    EXPECT_TRUE(first->session->created);
    EXPECT_FALSE(first->session->userId.empty());
    EXPECT_FALSE(first->session->HasExpired());
    platform::GameServerSession session = SignIn(client, "secret-custom-id-1");
    EXPECT_FALSE(session.created);
    EXPECT_EQ(session.userId, first->session->userId) << "the same id opens the same account";

    auto write = client.WriteStorageObjects(session, {{"save", "MainData", R"({"LevelIndex":3,"Money":40})", "", ""},
                                                      {"save", "SaveMeta", R"({"DeviceId":"d"})", "", ""}});
    ASSERT_TRUE(Await(client, write));
    EXPECT_EQ(write->error, "");
    auto list = client.ListStorageObjects(session, "save", session.userId, 10);
    ASSERT_TRUE(Await(client, list));
    // Must be an ASSERT, because the next lines index into the list.
    ASSERT_EQ(list->objects.size(), 2u);
    EXPECT_EQ(list->objects[0].key, "MainData");
    // Compared as text, so the server has to return the value with its members in the order they
    // were written.
    EXPECT_EQ(list->objects[0].value, R"({"LevelIndex":3,"Money":40})");

    // Another account sees none of them and cannot overwrite them.
    platform::GameServerSession other = SignIn(client, "secret-custom-id-2");
    EXPECT_NE(other.userId, session.userId);
    // Asks with the second account's session for the first account's user id. The answer is an
    // empty list with no error, so a caller can't tell hidden objects from absent ones.
    auto peek = client.ListStorageObjects(other, "save", session.userId, 10);
    ASSERT_TRUE(Await(client, peek));
    EXPECT_EQ(peek->error, "");
    EXPECT_TRUE(peek->objects.empty());

    auto refreshed = client.RefreshSession(session);
    ASSERT_TRUE(Await(client, refreshed));
    ASSERT_TRUE(refreshed->session) << refreshed->error;
    EXPECT_EQ(refreshed->session->userId, session.userId);
    // Passes the earlier session again instead of refreshed->session, so the refresh token that
    // was just spent is presented a second time.
    auto reused = client.RefreshSession(session);
    ASSERT_TRUE(Await(client, reused));
    EXPECT_TRUE(reused->IsFaulted()) << "a refresh token is good for one refresh";
}

TEST_F(GameServerClientTest, RefusesBadCredentialsAndBadValues) {
    GameServerClient client(server.Settings());
    platform::GameServerSession session = SignIn(client, "secret-custom-id-3");

    // Only the key differs from the working settings, so the 401 below can be put down to it.
    platform::GameServerSettings wrongKey = server.Settings();
    wrongKey.serverKey = "not-the-key";
    GameServerClient stranger(wrongKey);
    auto denied = stranger.AuthenticateDevice("0123456789abcdef");
    ASSERT_TRUE(Await(stranger, denied));
    EXPECT_EQ(denied->status, 401);
    EXPECT_TRUE(denied->IsFaulted());

    // Here the key is right and the id is at fault, which gives 400 and not 401.
    auto shortId = client.AuthenticateDevice("short");
    ASSERT_TRUE(Await(client, shortId));
    EXPECT_EQ(shortId->status, 400);

    // An array is valid JSON, yet a stored value has to be an object.
    auto notObject = client.WriteStorageObjects(session, {{"save", "MainData", "[1,2]", "", ""}});
    ASSERT_TRUE(Await(client, notObject));
    EXPECT_EQ(notObject->status, 400);

    platform::GameServerSession forged = session;
    forged.token.back() = forged.token.back() == 'A' ? 'B' : 'A';
    auto forgedList = client.ListStorageObjects(forged, "save", session.userId, 10);
    ASSERT_TRUE(Await(client, forgedList));
    EXPECT_EQ(forgedList->status, 401);
}

// A server that answers every call with one fault.
struct FaultCase {
    const char* name;
    int status;
    // A std::string and not a pointer, because two of the cases use bodies built at run time.
    std::string body;
    // How long the server waits before it answers. 1500 is longer than the client's timeout of one
    // second, so that case must time out.
    int delayMs;
    // Text that the task's error has to contain. "imeout" leaves out the first letter so that
    // either case of it matches.
    const char* errorPart;
};

TEST(GameServerClientFaultTest, FaultsFailTheTaskWithoutSecretsInTheError) {
    const std::string huge(2 << 20, 'x');
    // 900 KiB of message inside valid JSON, so it is the error text that must be shortened. The 2
    // MiB body above is refused for its length instead.
    const std::string longMessage = R"({"message":")" + std::string(900 << 10, 'm') + R"("})";
    // In the forging case the JSON escape decodes to a real line break, while the expected part is
    // a raw string with a backslash and an n. The client therefore has to escape the break again
    // before it puts the message in the error.
    const FaultCase cases[] = {
        {"server error", 500, R"({"error":"boom","message":"boom","code":13})", 0, "HTTP 500: boom"},
        {"message forging a log line", 500, R"({"message":"boom\n[0] info: forged"})", 0, R"(boom\n[0] info)"},
        {"900 KB message", 500, longMessage, 0, "more bytes"},
        {"unauthenticated", 401, R"({"message":"Auth token invalid","code":16})", 0, "HTTP 401"},
        {"not JSON", 200, "<html>", 0, "not a JSON object"},
        {"huge body", 200, huge, 0, "longer than"},
        {"slow", 200, "{}", 1500, "imeout"},
        {"token without payload", 200, R"({"token":"abc"})", 0, "not a JWT"},
    };
    // Inside the loop only EXPECT is used. An ASSERT would return past the join, and destroying a
    // thread that is still joinable ends the process.
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        httplib::Server fault;
        fault.set_keep_alive_max_count(1);  // stop() need not wait for an idle connection
        // The pattern matches any path, so the test does not depend on which endpoint the client
        // calls. The handler runs on the server's side and refers to c, which stays valid because
        // the server is stopped and joined before the next case.
        fault.Post(".*", [&](const httplib::Request&, httplib::Response& res) {
            if (c.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(c.delayMs));
            res.status = c.status;
            res.set_content(c.body, "application/json");
        });
        // Binding comes before the thread starts, so the port is already known when the client's
        // settings are filled in.
        int port = fault.bind_to_any_port("127.0.0.1");
        std::thread thread([&] { fault.listen_after_bind(); });
        platform::GameServerSettings settings;
        settings.scheme = "http";
        settings.host = "127.0.0.1";
        settings.port = port;
        settings.serverKey = testing_support::kTestServerKey;
        settings.timeoutSeconds = 1;
        GameServerClient client(settings);
        auto task = client.AuthenticateCustom("secret-custom-id");
        EXPECT_TRUE(Await(client, task));
        EXPECT_TRUE(task->IsFaulted());
        EXPECT_FALSE(task->session);
        EXPECT_NE(task->error.find(c.errorPart), std::string::npos) << task->error.substr(0, 300);
        EXPECT_EQ(task->error.find('\n'), std::string::npos) << "one log line";
        // The limit holds for the 900 KiB message too, which shows that the server's text is cut
        // and not copied whole.
        EXPECT_LT(task->error.size(), 300u);
        EXPECT_EQ(task->error.find(testing_support::kTestServerKey), std::string::npos);
        // Makes listen_after_bind return. Without it the join below would wait for ever.
        fault.stop();
        thread.join();
    }
}

TEST(GameServerClientFaultTest, ServerDownFailsTheTask) {
    platform::GameServerSettings settings;
    settings.scheme = "http";
    settings.host = "127.0.0.1";
    settings.port = 1;  // nothing listens on a privileged port in the tests
    settings.timeoutSeconds = 1;
    GameServerClient client(settings);
    auto task = client.AuthenticateDevice("0123456789abcdef");
    EXPECT_TRUE(Await(client, task));
    EXPECT_TRUE(task->IsFaulted());
    // A failed request must also leave the count of pending ones, or waiting for zero would not
    // end.
    EXPECT_EQ(client.Pending(), 0);
}
