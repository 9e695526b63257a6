/*
 * Follows a remote configuration file from disk through the kit into the services that use it. The
 * first test creates three services, starts the kit and calls their ready handlers by hand; the
 * second runs the full game start-up and reads the results from the services in Game. In both, the
 * file must be written before the kit starts.
 */
#include "frame/GameFixture.h"
#include "frame/kit/KitFixture.h"
#include "frame/kit/TovikApp.h"
#include "frame/remote/ABController.h"
#include "frame/remote/GemsMathController.h"
#include "frame/remote/ParsedRemoteData.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/Scene.h"
#include "progression/AdsBonusBehaviourController.h"

class RemoteFromKit : public KitFixture {};

TEST_F(RemoteFromKit, ServicesReadTheirNestedFieldsOnceTheKitIsReady) {
    folders.data.Write("kit_remote_config.json", R"({
        "abInfo": {"shmCount": 1},
        "gemsData": {"useMathOnFinish": true, "levels": [{"name": "L1", "completionReward": 250}]},
        "map_meta_data": {"money_max_time": 3600},
        "questsBuildingsLockMode": "WithoutLock",
        "remote_tags": {"tags": ["winter"]}
    })");
    // The services are built before the kit is ready, so the values checked below arrive through
    // the OnTovikInitialized calls.
    ParsedRemoteData parsed;
    GemsMathController gems;
    ABController ab;
    TovikApp::init();
    parsed.OnTovikInitialized();
    gems.OnTovikInitialized();
    ab.OnTovikInitialized();
    EXPECT_EQ(ab.RemoteData().shmCount, 1);
    EXPECT_EQ(gems.GetLevelReward("L1", 100), 250);
    EXPECT_FLOAT_EQ(parsed.MetaRemoteData().money_max_time, 3600);
    // This member is absent from the file, so it keeps its default beside the one that was read.
    EXPECT_FLOAT_EQ(parsed.MetaRemoteData().money_per_second, 0.05f);
    EXPECT_EQ(parsed.QuestsBuildingsLockMode(), QuestsBuildingsLockMode::WithoutLock);
    EXPECT_TRUE(parsed.RemoteTags().Contains("winter"));
    EXPECT_TRUE(parsed.IsParsed());
}

class RemoteAtStartUp : public GameFixture {};

// The remote tuning as start-up reads it: whole numbers written with a point count as the integers they are, and a
// member that does not fit is logged and keeps its default while the rest of its record is taken.
TEST_F(RemoteAtStartUp, WholeNumbersReadAsIntegersAndAMisfitLeavesTheRestOfTheRecord) {
    UseGameResources();
    folders.data.Write("kit_remote_config.json", R"({
        "adsBonusData": {"DelayBetweenAds": 30.0, "eToolsData": {"use": true, "miningCoefficient": 2.0,
            "duration": "long", "infinite": false}, "backpackData": {"multiplier": 2.5}},
        "abInfo": {"shmCount": 4.0, "shipTutorIndex": 99}
    })");
    platform::LogCapture log;
    StartGame(engine);
    // Steps the engine until a level is in play; the services are examined only after start-up has
    // run its course.
    ASSERT_TRUE(StepUntil([] {
        auto* level = platform::Scene::FindObjectOfType<InGameControllerBase>();
        return level && level->GameState() == GameState::InGame;
    }));
    const AdsBonusRemoteData& bonus = Game::AdsBonusBehaviourController()->RemoteData();
    EXPECT_EQ(bonus.DelayBetweenAds, 30);
    EXPECT_TRUE(bonus.eToolsData.use);
    EXPECT_FALSE(bonus.eToolsData.infinite);
    EXPECT_EQ(bonus.eToolsData.miningCoefficient, 2);
    EXPECT_FLOAT_EQ(bonus.eToolsData.duration, 180) << "the misfit keeps its default";
    // 2.5 is not a whole number, so it is refused rather than rounded, and the default of 2
    // remains.
    EXPECT_EQ(bonus.backpackData.multiplier, 2);
    EXPECT_EQ(Game::AbController()->RemoteData().shmCount, 4);
    // Just the two misfits are logged. The 99 for shipTutorIndex fits an integer and causes no
    // error.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"eToolsData.duration\" should be a number"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"backpackData.multiplier\" should be a whole number"));
}
