/*
 * Starts the game against cloud listings altered on their way and checks what it takes from them.
 * Seed writes real objects straight to the server, the relay changes the answers the game gets,
 * and Cloud reads the server directly again, so the checks can tell what the game was shown from
 * what is really stored. Seeding comes first, so that the copy is there when the game asks for it.
 */
#include "CloudSaveFixture.h"
#include "LoopbackRelay.h"
#include "frame/PlayerData.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>

using platform::Json;
using platform::LogLevel;

namespace {

// The game reaches the local server through a relay that rewrites every listing the game asks for.
class CloudSaveListingTest : public CloudSaveFixture {
protected:
    void StartWithListing(std::function<std::string(const std::string&)> rewrite) {
        // The edit holds its own copy of rewrite, because the relay calls it on its own thread
        // long after this method has returned.
        relay.emplace(server.Port(), [rewrite](const httplib::Request& request, httplib::Response& response) {
            // rfind with position 0 tests for a prefix. Writes are PUT requests, so they reach the
            // server and are answered unchanged.
            if (request.method == "GET" && request.path.rfind("/v2/storage", 0) == 0)
                response.set_content(rewrite(response.body), "application/json");
        });
        StartAtSecondLevel(100, relay->KitSettings(testing_support::kTestServerKey));
    }
    std::optional<LoopbackRelay> relay;
};

class CloudSaveUnreadableListingTest : public CloudSaveListingTest,
                                       public ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(CloudSaveUnreadableListingTest, IsLeftAloneAndNothingIsUploaded) {
    Seed({Meta("another-device"), Main(3, 99999)});
    platform::LogCapture log;
    const std::string listing = GetParam();
    StartWithListing([listing](const std::string&) { return listing; });
    ASSERT_TRUE(RunUntil([&] { return log.Contains(LogLevel::Error, "CloudSaveController.Load fail!"); }));
    Cloud_().SetNeedForceSave(true);
    Steps(3);
    EXPECT_EQ(Cloud_().PendingUploads(), 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Cloud()["MainData"], (Json{{"LevelIndex", 3}, {"Money", 99999}}));
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 1);
}

// One listing has numbers where objects belong, one has an entry without a key and one has an
// entry without a user_id.
INSTANTIATE_TEST_SUITE_P(
    Listings, CloudSaveUnreadableListingTest,
    ::testing::Values(R"({"objects": [1, 2, 3]})",
                      R"({"objects": [{"collection": "save", "user_id": "u", "value": "{}"}]})",
                      R"({"objects": [{"collection": "save", "key": "MainData", "value": "{\"LevelIndex\":0}"}]})"));

TEST_F(CloudSaveListingTest, ObjectsOfAnotherUserAreNotTakenAsThePlayersCopy) {
    Seed({Meta("another-device"), Main(3, 300)});
    platform::LogCapture log;
    StartWithListing([](const std::string& body) {
        Json answer = Json::parse(body, nullptr, false);
        // The foreign objects reuse the keys SaveMeta and MainData and come after the real ones,
        // so a reader that let the last entry of a key win would offer level 7 with 5000.
        for (const platform::StorageObject& object : {Meta("someone-elses-device"), Main(7, 5000)})
            answer["objects"].push_back({{"collection", "save"},
                                         {"key", object.key},
                                         {"user_id", "someone-else"},
                                         {"value", object.value},
                                         {"version", "1"}});
        return answer.dump();
    });
    ASSERT_TRUE(RunUntil([&] { return !shown.empty(); }));
    EXPECT_EQ(shown[0].second.MainData, (CloudSaveMainData{3, 300}));
    EXPECT_EQ(shown[0].second.SaveMeta.DeviceId, "another-device");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "2 listed objects belong to another user; they are left out"));
}
