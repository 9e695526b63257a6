#include "CloudSaveFixture.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace {

// A loopback relay to the local server that passes the first storage write through at once but holds its answer
// until released, so a later write can be answered first.
class HoldingRelay {
public:
    explicit HoldingRelay(int target) : target_(target) {
        auto relay = [this](const httplib::Request& request, httplib::Response& response) {
            Forward(request, response);
        };
        server_.Get(".*", relay);
        server_.Post(".*", relay);
        server_.Put(".*", relay);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~HoldingRelay() {
        Release();
        server_.stop();
        thread_.join();
    }
    int Port() const { return port_; }
    // The first write has reached the server and its answer is held.
    bool Holding() {
        std::lock_guard lock(mutex_);
        return writes_ > 0;
    }
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    void Forward(const httplib::Request& request, httplib::Response& response) {
        httplib::Client client("127.0.0.1", target_);
        httplib::Headers headers;
        if (request.has_header("Authorization"))
            headers.emplace("Authorization", request.get_header_value("Authorization"));
        const std::string& path = request.target;  // the path with its query
        httplib::Result answer = request.method == "GET" ? client.Get(path, headers)
                                 : request.method == "PUT"
                                     ? client.Put(path, headers, request.body, "application/json")
                                     : client.Post(path, headers, request.body, "application/json");
        if (!answer) {
            response.status = 502;
            return;
        }
        response.status = answer->status;
        response.set_content(answer->body, "application/json");
        if (request.method != "PUT") return;
        std::unique_lock lock(mutex_);
        if (writes_++ > 0) return;
        changed_.notify_all();
        // Bounded, so a failing test cannot hang the relay.
        changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
    }

    int target_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    int writes_ = 0;
};

class CloudSaveOverlapTest : public CloudSaveFixture {};

// Two uploads overlap and the older one's answer comes last: what the game knows to be on the server stays the
// newer upload's, which the server holds, and the next upload has nothing to send.
TEST_F(CloudSaveOverlapTest, TheOlderAnswerArrivingLastDoesNotReplaceTheNewerRecord) {
    HoldingRelay relay(server.Port());
    folders.data.Write(
        "kit_settings.json",
        std::string(R"({"gameServerScheme": "http", "gameServerHost": "127.0.0.1", "gameServerPort": )") +
            std::to_string(relay.Port()) + R"(, "gameServerKey": ")" + testing_support::kTestServerKey + "\"}");
    folders.data.Write("kit_remote_config.json", "{}");
    StartGame();
    ASSERT_TRUE(RunUntil([] { return InGame() && Cloud_().IsRunning(); }));

    Game::PlayerMoneyController()->SetMoneyCount(100);
    Cloud_().SetNeedForceSave(true);
    ASSERT_TRUE(RunUntil([&] { return relay.Holding(); }));
    Game::PlayerMoneyController()->SetMoneyCount(200);
    Cloud_().SetNeedForceSave(true);
    ASSERT_TRUE(RunUntil([] { return Cloud_().PendingUploads() == 2; }));
    // The newer one is answered while the older one is held.
    ASSERT_TRUE(RunUntil([] { return Cloud_().PendingUploads() == 1; }));
    ASSERT_TRUE(Cloud_().LastCloudSave());
    EXPECT_EQ(Cloud_().LastCloudSave()->MainData.Money, 200);

    relay.Release();
    ASSERT_TRUE(UploadsDone());
    ASSERT_TRUE(Cloud_().LastCloudSave());
    EXPECT_EQ(Cloud_().LastCloudSave()->MainData.Money, 200) << "the older answer is taken as done, nothing more";
    auto cloud = Cloud();
    EXPECT_EQ(cloud["MainData"]["Money"], 200) << "the server holds the newer write";
    EXPECT_EQ(cloud["SaveMeta"]["Version"], BLOCKYARD_VERSION) << "the build's version";

    platform::LogCapture log;
    Cloud_().SetNeedForceSave(true);
    engine.Step(0.02);
    EXPECT_EQ(Cloud_().PendingUploads(), 0);
    EXPECT_TRUE(log.Contains("CloudSaveController.Save Skip Save"));
}

}  // namespace
