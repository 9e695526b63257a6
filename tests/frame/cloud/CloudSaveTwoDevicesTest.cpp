/*
 * Runs two installs of the game one after the other, on one account and one local server, and
 * checks that what the first uploads is offered to the second and becomes its state once chosen.
 * The controllers are reached through Game, which is global, so the first device lives in an inner
 * block and is gone before the second is built. The server outlives both and carries the save
 * between them. Each test waits for the first device's upload to finish before closing it, then
 * sets the second device's chooser and steps frames until it is called.
 */
#include "LocalGameServer.h"
#include "TestSupport.h"
#include "app/GameStart.h"
#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "frame/PlayerData.h"
#include "frame/cloud/CloudSaveController.h"
#include "frame/levels/LevelsController.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/states/InGameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "player/AllInventoryItemsConfig.h"
#include "player/InventoryDataController.h"
#include "player/inventory/CharacterEquipmentController.h"
#include "player/inventory/InventoryItemConfigBase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

// Null while no InGameController is in the scene, so callers that may run during loading have to
// check it, as LevelInGame does.
InGameController* Level() {
    return platform::Scene::FindObjectOfType<InGameController>();
}
bool LevelInGame() {
    return Level() && Level()->GameState() == GameState::InGame;
}

// One device: its own data folder and engine, the game started on the authored resources.
class Device {
public:
    // At the level index given with the money given; the install secret's text when one is given, else its own.
    Device(const testing_support::LocalGameServer& server, const std::string& account, int level = 3, int money = 0,
           const std::string& installSecret = "") {
        // The files are written before the engine and the game start, so the game finds its
        // server, account and secret from the first frame.
        folders.data.Write("kit_settings.json", "{" + server.KitSettingsMembers() + "}");
        folders.data.Write("local_account.json", account);
        if (!installSecret.empty()) folders.data.Write("install_secret", installSecret);
        engine.emplace();
        // Set before StartGame, so the game begins at this level with this money rather than as a
        // fresh install.
        platform::Prefs::SetInt("PP_CLDNX", level);
        platform::Prefs::SetInt("BMS_CLDKN", 1);
        platform::Prefs::SetInt("Fpsfmnk", money);
        platform::Resources::SetRoot(std::string(BLOCKYARD_SOURCE_DIR) + "/resources");
        ::StartGame(*engine);
    }
    // The engine is ended while its folders still exist.
    ~Device() { engine.reset(); }
    // Steps 0.02 s of game time per round until the predicate holds. The limit counts real
    // seconds, so a wait that never succeeds returns false instead of hanging the test; the short
    // sleep gives the server's thread time to answer.
    template <class P>
    bool RunUntil(P predicate, double seconds = 120) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine->Step(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::string SceneName() { return engine->Scenes().ActiveSceneName(); }

    // Declared before the engine, so the folders are set up first and removed last.
    testing_support::ScopedGameFolders folders;
    std::optional<platform::Engine> engine;
};

// One account, signed in on both devices.
const std::string kAccount =
    R"({"userId": "local-two", "secret": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"})";

}  // namespace

TEST(CloudSaveTwoDevicesTest, TheSecondDeviceTakesTheFirstDevicesLevelFromTheCloud) {
    testing_support::LocalGameServer server;
    {
        Device first(server, kAccount);
        ASSERT_TRUE(first.RunUntil([] { return LevelInGame() && Game::CloudSaveController()->IsRunning(); }));
        // Finishes level 3 as a player would, which moves the current index from 3 to 4.
        Level()->SetInGameState(GameState::Finished);
        Game::LevelsController()->CompleteCurrent();
        ASSERT_EQ(Game::PlayerData()->CurrentLevelIndex(), 4);
        // No save is forced here: completing the level has to lead to an upload by itself.
        // Checking for index 4 tells that upload from an earlier one that still held 3, and the
        // pending count must be 0 so that the block does not end with a write under way.
        ASSERT_TRUE(first.RunUntil([] {
            auto* cloud = Game::CloudSaveController();
            return !cloud->NeedForceSave() && cloud->PendingUploads() == 0 && cloud->LastCloudSave() &&
                   cloud->LastCloudSave()->MainData.LevelIndex == 4;
        }));
    }
    // Capturing starts before the second device does, so its sign-in is covered by the search for
    // secrets below.
    platform::LogCapture log;
    Device second(server, kAccount);
    bool offered = false;
    Game::CloudSaveController()->chooser = [&](const CloudSave& device, const CloudSave& cloud,
                                               std::function<void(const CloudSave*)> callBack) {
        offered = true;
        EXPECT_EQ(device.MainData.LevelIndex, 3);
        EXPECT_EQ(cloud.MainData.LevelIndex, 4);
        // Answers at once, from inside the chooser, while the reference to the cloud save is still
        // valid. The tests below answer later and so keep a copy.
        callBack(&cloud);
    };
    ASSERT_TRUE(second.RunUntil([&] { return offered && second.SceneName() == "Level4" && LevelInGame(); }));
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 4);
    // Secrets stay out of the log.
    const std::string token = Game::CloudSaveController()->Session()->token;
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.message.find(token), std::string::npos);
        EXPECT_EQ(entry.message.find(testing_support::kTestServerKey), std::string::npos);
        // This is the first half of the account's secret, so a log entry with a shortened secret
        // is caught as well.
        EXPECT_EQ(entry.message.find("0123456789abcdef0123456789abcdef"), std::string::npos);
    }
}

// An install secret ending in a line break still gives the first device its id, so its copy is offered to the
// second device instead of being written over.
TEST(CloudSaveTwoDevicesTest, ACopyMadeWithAnInstallSecretEndingInANewlineIsOfferedToTheSecondDevice) {
    testing_support::LocalGameServer server;
    {
        // The line break follows the 64 characters of the secret, as in a file saved by a text
        // editor.
        Device first(server, kAccount, 3, 99999, "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100\n");
        ASSERT_TRUE(first.RunUntil([] { return LevelInGame() && Game::CloudSaveController()->IsRunning(); }));
        Game::CloudSaveController()->SetNeedForceSave(true);
        ASSERT_TRUE(first.RunUntil([] {
            auto* cloud = Game::CloudSaveController();
            return cloud->PendingUploads() == 0 && cloud->LastCloudSave() &&
                   cloud->LastCloudSave()->MainData == CloudSaveMainData{3, 99999};
        }));
    }
    // Level 1 with no money differs from the cloud's level 3 with 99999, so there is a choice to
    // offer.
    Device second(server, kAccount, 1, 0);
    std::optional<CloudSave> offered;
    std::function<void(const CloudSave*)> answer;
    Game::CloudSaveController()->chooser = [&](const CloudSave&, const CloudSave& cloud,
                                               std::function<void(const CloudSave*)> callBack) {
        // The save is copied and the callback kept, so the test can look at the offer first and
        // answer afterwards with a pointer to its own copy.
        offered = cloud;
        answer = std::move(callBack);
    };
    ASSERT_TRUE(second.RunUntil([&] { return offered.has_value(); }));
    EXPECT_EQ(offered->MainData, (CloudSaveMainData{3, 99999}));
    answer(&*offered);
    ASSERT_TRUE(second.RunUntil([&] { return second.SceneName() == "Level3" && LevelInGame(); }));
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 3);
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), 99999);
}

// The inventory goes up as the cloud object "Inventory" and comes down on the second device in place of its own,
// worn as it was.
TEST(CloudSaveTwoDevicesTest, TheSecondDeviceTakesTheFirstDevicesInventoryFromTheCloud) {
    testing_support::LocalGameServer server;
    {
        Device first(server, kAccount, 3, 1000);
        ASSERT_TRUE(first.RunUntil([] { return LevelInGame() && Game::CloudSaveController()->IsRunning(); }));
        auto* all = Game::GameConfig()->AllInventoryConfig;
        Game::InventoryDataController()->BuyItem(all->GetItem("StoneSword"));
        Game::InventoryDataController()->AddItem(all->GetItem("LeatherCap"));
        Game::CloudSaveController()->SetNeedForceSave(true);
        // Waits for a record that names LeatherCap, because an upload made before the two items
        // were added would also leave no uploads pending.
        ASSERT_TRUE(first.RunUntil([] {
            auto* cloud = Game::CloudSaveController();
            const platform::Json* record =
                cloud->LastCloudSave() ? cloud->LastCloudSave()->Record(CloudSave::OBJECT_KEY_INVENTORY) : nullptr;
            return cloud->PendingUploads() == 0 && record && record->dump().find("LeatherCap") != std::string::npos;
        }));
        // The wooden sword every device starts with has s at -1 after the stone sword took its
        // place; the two items with s at 0 are the ones found worn on the second device below.
        EXPECT_EQ(*Game::CloudSaveController()->LastCloudSave()->Record(CloudSave::OBJECT_KEY_INVENTORY),
                  platform::Json::parse(R"({"items": [{"n": "WoodenSword", "it": [{"s": -1, "l": -1}]},
                                                      {"n": "StoneSword", "it": [{"s": 0, "l": -1}]},
                                                      {"n": "LeatherCap", "it": [{"s": 0, "l": -1}]}]})"));
    }
    Device second(server, kAccount, 1, 0);
    ASSERT_EQ(Game::InventoryDataController()->AllPlayerItems.Size(), 1u) << "its own sword only";
    std::function<void(const CloudSave*)> answer;
    std::optional<CloudSave> offered;
    Game::CloudSaveController()->chooser = [&](const CloudSave&, const CloudSave& cloud,
                                               std::function<void(const CloudSave*)> callBack) {
        offered = cloud;
        answer = std::move(callBack);
    };
    ASSERT_TRUE(second.RunUntil([&] { return offered.has_value(); }));
    answer(&*offered);
    ASSERT_TRUE(second.RunUntil([&] { return second.SceneName() == "Level3" && LevelInGame(); }));
    // Looked up again, since the first device's configuration went away with its engine.
    auto* all = Game::GameConfig()->AllInventoryConfig;
    auto* equipment = platform::Scene::FindObjectOfType<CharacterEquipmentController>();
    ASSERT_TRUE(equipment);
    // The scene can be in game before the equipment is set up, and the lists read below are filled
    // by then.
    ASSERT_TRUE(second.RunUntil([&] { return equipment->IsInitialized; }));
    EXPECT_EQ(equipment->Equipment.at(InventoryItemType::Weapon)[0]->Config, all->GetItem("StoneSword"));
    EXPECT_EQ(equipment->Equipment.at(InventoryItemType::Helmet)[0]->Config, all->GetItem("LeatherCap"));
    EXPECT_EQ(platform::Prefs::GetString("_dddctvNd_1"), "StoneSword") << "stored on the second device";
}

// A cloud inventory of wrong types is refused with a logged error: the second device keeps and stores its own.
TEST(CloudSaveTwoDevicesTest, ACloudInventoryOfWrongTypesLeavesTheLocalOneAsItWas) {
    testing_support::LocalGameServer server;
    {
        Device first(server, kAccount, 3, 0);
        ASSERT_TRUE(first.RunUntil([] { return LevelInGame() && Game::CloudSaveController()->IsRunning(); }));
        Game::CloudSaveController()->SetNeedForceSave(true);
        ASSERT_TRUE(first.RunUntil([] {
            auto* cloud = Game::CloudSaveController();
            return cloud->PendingUploads() == 0 && cloud->LastCloudSave();
        }));
    }
    Device second(server, kAccount, 1, 0);
    // An item the cloud copy does not have, so keeping the local inventory can be told from taking
    // the cloud's.
    Game::InventoryDataController()->AddItem(Game::GameConfig()->AllInventoryConfig->GetItem("CopperRing"));
    platform::LogCapture log;
    std::function<void(const CloudSave*)> answer;
    std::optional<CloudSave> offered;
    Game::CloudSaveController()->chooser = [&](const CloudSave&, const CloudSave& cloud,
                                               std::function<void(const CloudSave*)> callBack) {
        offered = cloud;
        answer = std::move(callBack);
    };
    ASSERT_TRUE(second.RunUntil([&] { return offered.has_value(); }));
    // The bad record is put into the test's copy of the offer, not on the server. Its s is a
    // string where a number belongs, while the level and money stay as the first device sent them.
    offered->Records[CloudSave::OBJECT_KEY_INVENTORY] =
        platform::Json::parse(R"({"items": [{"n": "IronSword", "it": [{"s": "worn", "l": 0}]}]})");
    answer(&*offered);
    // The rest of the save is still taken: the device moves from level 1 to level 3 although the
    // inventory is refused.
    ASSERT_TRUE(second.RunUntil([&] { return second.SceneName() == "Level3" && LevelInGame(); }));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Inventory: the cloud record has wrong types"));
    EXPECT_TRUE(
        Game::InventoryDataController()->Contains(Game::GameConfig()->AllInventoryConfig->GetItem("CopperRing")));
    // IronSword is named in the refused record, so finding it here would mean that part of the
    // record had been applied.
    EXPECT_FALSE(
        Game::InventoryDataController()->Contains(Game::GameConfig()->AllInventoryConfig->GetItem("IronSword")));
    // The test above finds the cloud's StoneSword under this key, so the stored inventory as well
    // is still the device's own.
    EXPECT_EQ(platform::Prefs::GetString("_dddctvNd_1"), "CopperRing");
}
