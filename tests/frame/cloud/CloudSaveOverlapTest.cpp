#include "CloudSaveFixture.h"
#include "LoopbackRelay.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace {

// A relay that passes the first storage write through at once but holds its answer until released, so a later
// write can be answered first.
class HoldingRelay {
public:
    explicit HoldingRelay(int target)
        : relay_(target, [this](const httplib::Request& request, httplib::Response&) { Hold(request); }) {}
    ~HoldingRelay() { Release(); }
    const LoopbackRelay& Relay() const { return relay_; }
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
    void Hold(const httplib::Request& request) {
        if (request.method != "PUT") return;
        std::unique_lock lock(mutex_);
        if (writes_++ > 0) return;
        changed_.notify_all();
        // Bounded, so a failing test cannot hang the relay.
        changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    int writes_ = 0;
    LoopbackRelay relay_;  // last: stopped before what its thread reads
};

class CloudSaveOverlapTest : public CloudSaveFixture {};

// Two uploads overlap and the older one's answer comes last: what the game knows to be on the server stays the
// newer upload's, which the server holds, and the next upload has nothing to send.
TEST_F(CloudSaveOverlapTest, TheOlderAnswerArrivingLastDoesNotReplaceTheNewerRecord) {
    HoldingRelay relay(server.Port());
    folders.data.Write("kit_settings.json", relay.Relay().KitSettings(testing_support::kTestServerKey));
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
