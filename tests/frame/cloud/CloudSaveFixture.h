#pragma once
#include "LocalGameServer.h"
#include "frame/GameFixture.h"
#include "frame/cloud/AuthenticationController.h"
#include "frame/cloud/CloudSaveController.h"
#include "frame/states/InGameController.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/services/Sha256.h"

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

// The game as it starts, with its settings pointed at a local game server on loopback, and a second client that
// reads and seeds the account's cloud objects as another device would.
class CloudSaveFixture : public GameFixture {
protected:
    static constexpr const char* kAccountSecret = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
    static constexpr const char* kInstallSecret = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";

    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(server.Ok());
        folders.data.Write("local_account.json",
                           std::string(R"({"userId": "local-test", "secret": ")") + kAccountSecret + "\"}");
    }
    void WriteSettings(const std::string& remote = "{}") {
        folders.data.Write("kit_settings.json", "{" + server.KitSettingsMembers() + "}");
        folders.data.Write("kit_remote_config.json", remote);
    }
    // This install's device id, as the game will find it.
    void UseInstallSecret() { folders.data.Write("install_secret", kInstallSecret); }
    // What this install's cloud copies hold in place of its device id.
    static std::string DeviceTag() {
        return platform::Sha256::Hex(platform::Sha256::Hmac(kInstallSecret, "blockyard-device-tag"));
    }

    // The objects of a cloud copy as another device writes them.
    static platform::StorageObject Meta(const std::string& device, int64_t time = 0) {
        return {"save", "SaveMeta", platform::Json{{"DeviceId", device}, {"SaveTime", time}, {"Version", "1.0"}}.dump(),
                "", ""};
    }
    static platform::StorageObject Main(int level, int money) {
        return {"save", "MainData", platform::Json{{"LevelIndex", level}, {"Money", money}}.dump(), "", ""};
    }
    platform::GameServerSession Account() {
        auto task = peer.AuthenticateCustom(
            platform::Sha256::Hex(platform::Sha256::Hmac(kAccountSecret, "blockyard custom id")));
        EXPECT_TRUE(testing_support::Await(peer, task));
        return task->session.value_or(platform::GameServerSession{});
    }
    void Seed(const std::vector<platform::StorageObject>& objects) {
        auto session = Account();
        auto task = peer.WriteStorageObjects(session, objects);
        ASSERT_TRUE(testing_support::Await(peer, task));
        ASSERT_EQ(task->error, "");
    }
    std::map<std::string, platform::Json> Cloud() {
        auto session = Account();
        auto task = peer.ListStorageObjects(session, "save", session.userId, 10);
        EXPECT_TRUE(testing_support::Await(peer, task));
        std::map<std::string, platform::Json> out;
        for (const auto& object : task->objects)
            out[object.key] = platform::Json::parse(object.value);
        return out;
    }
    void StartGame() {
        UseGameResources();
        ::StartGame(engine);
    }
    // Starts the game at the second level with some money, reaching the server with the kit settings given (the
    // local server's when empty); the chooser records what it was shown.
    void StartAtSecondLevel(int money, const std::string& kitSettings = "") {
        platform::Prefs::SetInt("PP_CLDNX", 1);
        platform::Prefs::SetInt("BMS_CLDKN", 1);
        platform::Prefs::SetInt("Fpsfmnk", money);
        WriteSettings();
        if (!kitSettings.empty()) folders.data.Write("kit_settings.json", kitSettings);
        StartGame();
        Cloud_().chooser = [this](const CloudSave& device, const CloudSave& cloud,
                                  std::function<void(const CloudSave*)> callBack) {
            shown.push_back({device, cloud});
            pending = std::move(callBack);
        };
        ASSERT_TRUE(RunUntil([] { return InGame() && Game::CloudSaveController()->IsReady(); }));
    }
    static InGameController* Level() { return platform::Scene::FindObjectOfType<InGameController>(); }
    static bool InGame() { return Level() && Level()->GameState() == GameState::InGame; }
    // Steps frames, with a little real time each for the server's thread, until the predicate holds.
    template <class P>
    bool RunUntil(P predicate, double seconds = 120) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine.Step(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool UploadsDone() {
        return RunUntil([] { return Game::CloudSaveController()->PendingUploads() == 0; });
    }
    // The JSON parameters of the analytics events of one name.
    std::vector<platform::Json> EventParams(const std::string& name) const {
        std::vector<platform::Json> out;
        std::ifstream in(folders.data.File("kit_analytics.jsonl"));
        for (std::string line; std::getline(in, line);) {
            auto json = platform::Json::parse(line);
            if (json["event"] == "custom_event" && json["name"] == name)
                out.push_back(platform::Json::parse(json["param"].get<std::string>(), nullptr, false));
        }
        return out;
    }
    static CloudSaveController& Cloud_() { return *Game::CloudSaveController(); }

    std::vector<std::pair<CloudSave, CloudSave>> shown;
    std::function<void(const CloudSave*)> pending;
    testing_support::LocalGameServer server;
    platform::GameServerClient peer{server.Settings()};
};
