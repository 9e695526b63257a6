/*
 * Checks how the cloud copy and the device's progress are reconciled: when the player is offered a
 * choice, what the answer changes, and when uploads start or are held back. A test prepares the
 * cloud or the settings, starts the game and runs it to a known point, such as a shown choice or a
 * logged error. An open choice consists of the two saves in shown and the callback pending, which
 * is called with one of them to answer it. SetNeedForceSave followed by a step brings on an upload
 * where one is allowed, so tests that expect none do both as well.
 */
#include "frame/PlayerData.h"
#include "frame/cloud/CloudSaveFixture.h"
#include "frame/levels/LevelsController.h"
#include "frame/money/PlayerMoneyController.h"

using platform::Json;
using platform::LogLevel;
using Type = CloudSave::SaveCreationType;

class CloudSaveControllerTest : public CloudSaveFixture {
protected:
    // Starts at the second level with a game server set where nothing listens.
    void StartWithNoServerListening(const std::string& key, const std::string& timeoutSeconds) {
        platform::Prefs::SetInt("PP_CLDNX", 1);
        platform::Prefs::SetInt("BMS_CLDKN", 1);
        // The key is pasted between quotes and the timeout bare, so timeoutSeconds has to be the
        // text of a JSON number, such as 1 or 1e300, and the key must not contain a quote.
        folders.data.Write("kit_settings.json", R"({"gameServerScheme": "http", "gameServerHost": "127.0.0.1",
            "gameServerPort": 1, "gameServerKey": ")" +
                                                    key + R"(", "gameServerTimeoutSeconds": )" + timeoutSeconds + "}");
        StartGame();
    }
};

TEST_F(CloudSaveControllerTest, AnotherDevicesSaveIsOfferedEvenWhenBehindAndTheDeviceChoiceUploads) {
    // The copy is behind on both counts, level index 0 against 1 and money 5 against 100. It is
    // offered all the same, because it carries another device's id.
    Seed({Meta("another-device"), Main(0, 5)});
    StartAtSecondLevel(100);
    ASSERT_TRUE(RunUntil([&] { return !shown.empty(); }));
    EXPECT_EQ(shown[0].first.SaveType, Type::FromCurrentDevice);
    EXPECT_EQ(shown[0].first.MainData.LevelIndex, 1);
    EXPECT_EQ(shown[0].second.SaveType, Type::CloudSave);
    EXPECT_EQ(shown[0].second.MainData.Money, 5);

    // The answer alone starts the upload, with no forced save: the controller runs at once, and
    // the cloud's 0 and 5 become 1 and 100.
    pending(&shown[0].first);
    EXPECT_TRUE(Cloud_().IsRunning());
    ASSERT_TRUE(UploadsDone());
    auto cloud = Cloud();
    EXPECT_EQ(cloud["MainData"]["LevelIndex"], 1);
    EXPECT_EQ(cloud["MainData"]["Money"], 100);
    EXPECT_NE(cloud["SaveMeta"]["DeviceId"], "another-device");
    auto choice = EventParams("qvs_select_progress");
    ASSERT_EQ(choice.size(), 1u);
    EXPECT_EQ(choice[0]["result"], "local");
    EXPECT_EQ(choice[0]["qvs_id"], Cloud_().Session()->userId);
}

// This device's copy, as it holds the device: its tag, or the install secret itself as copies did before the tag.
class CloudSaveOwnCopyTest : public CloudSaveFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(CloudSaveOwnCopyTest, TheSameDeviceBehindIsNotOfferedAndIsOverwrittenWithTheTag) {
    UseInstallSecret();
    // The parameter picks the form of the id, false for the raw secret and true for the tag. Both
    // have to be recognised as this device, so the older 0 and 5 give way to 1 and 100 without a
    // question.
    Seed({Meta(GetParam() ? DeviceTag() : kInstallSecret), Main(0, 5)});
    StartAtSecondLevel(100);
    ASSERT_TRUE(RunUntil([] { return Game::CloudSaveController()->IsRunning(); }));
    EXPECT_TRUE(shown.empty());
    Cloud_().SetNeedForceSave(true);
    Steps(1);
    ASSERT_TRUE(UploadsDone());
    auto cloud = Cloud();
    EXPECT_EQ(cloud["MainData"], (Json{{"LevelIndex", 1}, {"Money", 100}}));
    EXPECT_EQ(cloud["SaveMeta"]["DeviceId"], DeviceTag());
    // In the false case the raw secret was seeded into the cloud, so the upload has to replace it
    // there, and no other object may carry it either.
    for (const auto& [key, value] : cloud)
        EXPECT_EQ(value.dump().find(kInstallSecret), std::string::npos) << key << " holds the install secret";
}

INSTANTIATE_TEST_SUITE_P(Forms, CloudSaveOwnCopyTest, ::testing::Values(false, true));

TEST_F(CloudSaveControllerTest, ChoosingTheCloudWithLessMoneyBooksTheDifferenceAndLoadsItsLevel) {
    Seed({Meta("another-device", 42), Main(3, 10)});
    StartAtSecondLevel(100);
    ASSERT_TRUE(RunUntil([&] { return !shown.empty(); }));
    pending(&shown[0].second);
    pending(&shown[0].second);  // a second answer is ignored
    // The balance goes from the device's 100 to the cloud's 10, so a difference of 90 is booked.
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), 10);
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 3);
    // After the cloud's save is taken there is nothing newer to send back, so no forced save is
    // requested.
    EXPECT_FALSE(Cloud_().NeedForceSave());
    EXPECT_EQ(AnalyticsCount("soft_outcome"), 0) << "the booking sends no currency analytics";
    // Index 3 is the scene Level3 and not Level4, because the bridge race takes index 2.
    ASSERT_TRUE(RunUntil([&] { return engine.Scenes().ActiveSceneName() == "Level3" && InGame(); }));
}

TEST_F(CloudSaveControllerTest, OutOfRangeCloudValuesAreRefusedOneByOneAndTheDevicesKept) {
    // Both values are whole numbers that fit a 32-bit int (the second is its lowest), so they
    // parse and are stopped by the range checks.
    Seed({Meta("another-device", 42), {"save", "MainData", R"({"LevelIndex": -5, "Money": -2147483648})", "", ""}});
    platform::LogCapture log;
    StartAtSecondLevel(100);
    ASSERT_TRUE(RunUntil([&] { return !shown.empty(); }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the level index -5 is outside 0 to 1000000; this device's 1 is kept"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the money -2147483648 is below 0; this device's 100 is kept"));
    // Taking the cloud's save changes nothing here: the refused values were already replaced by
    // the device's 1 and 100 when the choice was shown.
    pending(&shown[0].second);
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), 100);
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 1);
    EXPECT_TRUE(RunUntil(InGame));
}

// A copy with progress whose device is unknown: its SaveMeta's text, or none.
class CloudSaveUnknownDeviceTest : public CloudSaveFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(CloudSaveUnknownDeviceTest, ACopyWithProgressIsOfferedAndNotWrittenOver) {
    std::vector<platform::StorageObject> copy = {Main(3, 99999)};
    // A null parameter seeds no SaveMeta at all. Otherwise the text goes in as it stands, even
    // when it has no DeviceId field.
    if (GetParam()) copy.insert(copy.begin(), {"save", "SaveMeta", GetParam(), "", ""});
    Seed(copy);
    UseInstallSecret();
    StartAtSecondLevel(0);
    ASSERT_TRUE(RunUntil([&] { return !shown.empty(); }));
    EXPECT_EQ(shown[0].second.MainData, (CloudSaveMainData{3, 99999}));
    // While the player chooses, nothing writes over it.
    Cloud_().SetNeedForceSave(true);
    // Three frames give the forced save time to start an upload, so 0 pending shows that the open
    // choice holds it back.
    Steps(3);
    EXPECT_EQ(Cloud_().PendingUploads(), 0);
    EXPECT_EQ(Cloud()["MainData"], (Json{{"LevelIndex", 3}, {"Money", 99999}}));
    pending(&shown[0].second);
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 3);
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), 99999);
}

INSTANTIATE_TEST_SUITE_P(Copies, CloudSaveUnknownDeviceTest,
                         ::testing::Values(R"({"DeviceId":"","SaveTime":0,"Version":"1.0"})",
                                           R"({"DeviceId":"n/a","SaveTime":0,"Version":"1.0"})", R"({"SaveTime":5})",
                                           nullptr));

TEST_F(CloudSaveControllerTest, ADeviceWithoutAUsableDeviceIdUploadsNoAnonymousCopy) {
    // This is not a secret of 64 hex digits, so the device gets neither an id nor a tag. A copy
    // uploaded without one would later count as coming from an unknown device.
    folders.data.Write("install_secret", "not a secret");
    platform::LogCapture log;
    StartAtSecondLevel(100);
    ASSERT_TRUE(RunUntil([] { return Game::CloudSaveController()->IsRunning(); }));
    Cloud_().SetNeedForceSave(true);
    Steps(3);
    EXPECT_EQ(Cloud_().PendingUploads(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "this device has no device id; nothing is uploaded"));
    EXPECT_TRUE(Cloud().empty());
}

TEST_F(CloudSaveControllerTest, AnEmptyCollectionOffersNothingAndTheFirstUploadWritesAllFive) {
    StartAtSecondLevel(7);
    ASSERT_TRUE(RunUntil([] { return Game::CloudSaveController()->IsRunning(); }));
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(Cloud_().LastCloudSave());

    // A level completed during the wait uploads at the next frame and restarts the wait.
    Steps(5);
    // The countdown must be seen below the full wait first, or finding it at the full wait after
    // the save would not show a restart.
    EXPECT_LT(Cloud_().Countdown(), CloudSaveController::SAVE_FREQUENCY_TIME);
    Cloud_().SetNeedForceSave(true);
    Steps(1);
    // One pending upload stands for the whole save, although five objects are written.
    EXPECT_EQ(Cloud_().PendingUploads(), 1);
    // It equals the full wait straight after the step, so the frame that saves takes nothing off
    // the new wait.
    EXPECT_FLOAT_EQ(Cloud_().Countdown(), CloudSaveController::SAVE_FREQUENCY_TIME);
    ASSERT_TRUE(UploadsDone());
    auto cloud = Cloud();
    EXPECT_EQ(cloud.size(), 5u);
    for (const char* key : {"SaveMeta", "MainData", "Inventory", "CharacterUpgrades", "RidingAnimals"})
        EXPECT_TRUE(cloud.count(key)) << key;
    // This was empty before the upload; the finished upload has filled it.
    ASSERT_TRUE(Cloud_().LastCloudSave());

    // Nothing changed since: the next upload skips.
    platform::LogCapture log;
    // Forcing a save brings it forward but does not override the comparison, so unchanged content
    // still starts no upload.
    Cloud_().SetNeedForceSave(true);
    Steps(1);
    EXPECT_EQ(Cloud_().PendingUploads(), 0);
    EXPECT_TRUE(log.Contains("CloudSaveController.Save Skip Save"));
}

TEST_F(CloudSaveControllerTest, WithTheSwitchOffNoClientIsMadeWhateverTheSignIn) {
    platform::Prefs::SetInt("PP_CLDNX", 1);
    platform::Prefs::SetInt("BMS_CLDKN", 1);
    WriteSettings(R"({"useCloudSave": 0})");
    StartGame();
    ASSERT_TRUE(RunUntil(InGame));
    // With the switch off the game start does not sign in by itself. The sign-in by hand below
    // then shows that even an authenticated player gets no client.
    EXPECT_EQ(Game::AuthenticationController()->State(), AuthenticationController::AuthenticationState::NoN);
    Game::AuthenticationController()->StartAuthentication(false, true);
    Steps(3);
    EXPECT_TRUE(Game::AuthenticationController()->IsAuthenticated()) << "the button still signs in";
    EXPECT_FALSE(Cloud_().HasClient());
    EXPECT_TRUE(Cloud().empty());
}

TEST_F(CloudSaveControllerTest, UnreadableCloudDataIsLoggedAndLeftAlone) {
    // The level index is text where a number is expected. One such field fails the whole parse,
    // although Money is readable, whereas numbers out of range are refused one at a time.
    Seed({Meta("another-device"), {"save", "MainData", R"({"LevelIndex":"three","Money":9})", "", ""}});
    platform::LogCapture log;
    StartAtSecondLevel(100);
    ASSERT_TRUE(RunUntil([&] { return log.Contains(LogLevel::Error, "ParseFromServerData.CloudSave Fail"); }));
    // Even a forced save has to hold back: the copy may contain progress that could not be read,
    // and an upload would destroy it.
    Cloud_().SetNeedForceSave(true);
    Steps(3);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Cloud_().PendingUploads(), 0);
    EXPECT_EQ(Cloud()["MainData"]["LevelIndex"], "three") << "nothing is written over it";
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 1);
    EXPECT_TRUE(InGame());
}

TEST_F(CloudSaveControllerTest, AnOverflowingTimeoutIsRefusedAndTheDefaultAsksTheServer) {
    platform::LogCapture log;
    // 1e300 is a valid double but far above the limit of 600 seconds. Refusing it must not switch
    // the server off, so the failed sign-in to the server is awaited as proof that it was asked.
    StartWithNoServerListening("k", "1e300");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"gameServerTimeoutSeconds\" 1e+300 is outside 0 to 600 seconds"));
    ASSERT_TRUE(RunUntil([&] { return log.Contains(LogLevel::Error, "CloudSaveController auth fail!"); }));
    EXPECT_TRUE(RunUntil(InGame));
}

TEST_F(CloudSaveControllerTest, AServerThatIsDownIsLoggedAndPlayGoesOn) {
    platform::LogCapture log;
    StartWithNoServerListening("secret-key-never-logged", "1");
    ASSERT_TRUE(RunUntil([&] { return log.Contains(LogLevel::Error, "CloudSaveController auth fail!"); }));
    // The failed connection leaves the controller not ready, yet the level still starts with the
    // device's own index.
    EXPECT_FALSE(Cloud_().IsReady());
    EXPECT_TRUE(RunUntil(InGame));
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 1);
    // The key is a distinctive text, so finding it in a message means that the setting was logged.
    // Entries of all levels are searched, not just errors.
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find("secret-key-never-logged"), std::string::npos) << entry.message;
}

// A host named without a port is reached over HTTPS on its port (the other tests name the local server's port).
TEST_F(CloudSaveControllerTest, AHostWithoutAPortIsReachedOnTheHttpsPort) {
    folders.data.Write("kit_settings.json",
                       R"({"gameServerHost": "127.0.0.1", "gameServerKey": "k", "gameServerTimeoutSeconds": 1})");
    StartGame();
    // The settings are read once the client exists; this check needs no answer from a server.
    ASSERT_TRUE(RunUntil([] { return InGame() && Game::CloudSaveController()->HasClient(); }));
    const platform::GameServerSettings server = Cloud_().ServerSettings();
    // The file names neither a scheme nor a port, so https and 443 are both defaults.
    EXPECT_EQ(server.scheme, "https");
    EXPECT_EQ(server.host, "127.0.0.1");
    EXPECT_EQ(server.port, 443);
}
