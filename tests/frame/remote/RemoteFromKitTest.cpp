#include "frame/kit/KitFixture.h"
#include "frame/kit/TovikApp.h"
#include "frame/remote/ABController.h"
#include "frame/remote/GemsMathController.h"
#include "frame/remote/ParsedRemoteData.h"

class RemoteFromKit : public KitFixture {};

TEST_F(RemoteFromKit, ServicesReadTheirNestedFieldsOnceTheKitIsReady) {
    folders.data.Write("kit_remote_config.json", R"({
        "abInfo": {"shmCount": 1},
        "gemsData": {"useMathOnFinish": true, "levels": [{"name": "L1", "completionReward": 250}]},
        "map_meta_data": {"money_max_time": 3600},
        "questsBuildingsLockMode": "WithoutLock",
        "remote_tags": {"tags": ["winter"]}
    })");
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
    EXPECT_FLOAT_EQ(parsed.MetaRemoteData().money_per_second, 0.05f);
    EXPECT_EQ(parsed.QuestsBuildingsLockMode(), QuestsBuildingsLockMode::WithoutLock);
    EXPECT_TRUE(parsed.RemoteTags().Contains("winter"));
    EXPECT_TRUE(parsed.IsParsed());
}
