#include "LevelRoad.h"
#include "frame/remote/ParsedRemoteData.h"

namespace {

using platform::LogLevel;

class LevelRemoteStagesTest : public LevelRoad {};

// The kit's remote stages for level 1's main construction name things of the game's catalogue: known names
// become the stage's things (a kind outside the layout is counted with 0 still to bring), an unknown one is
// logged and left out.
TEST_F(LevelRemoteStagesTest, RemoteStagesFindTheirThingsInTheCatalogue) {
    folders.data.Write("kit_remote_config.json", R"({"patternStagesData": {"Patterns": [{"Name": "Level1Main",
        "Stages": [{"CompleteThings": [{"Thing": "Stone", "Factor": 0.5}, {"Thing": "Brick", "Factor": 1},
                                       {"Thing": "Gold", "Factor": 1}]}]}]}})");
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(0));

    const auto& parsed = Game::ParsedRemoteData()->PatternStagesData().parsedMap;
    ASSERT_TRUE(parsed.contains("Level1Main"));
    ASSERT_EQ(parsed.at("Level1Main").size(), 1u);
    const auto& things = parsed.at("Level1Main")[0].CompleteThings;
    ASSERT_EQ(things.size(), 2u);
    EXPECT_EQ(things[0].Thing, platform::Resources::Load<ThingConfig>("Things/Stone"));
    EXPECT_FLOAT_EQ(things[0].Factor, 0.5f);
    EXPECT_EQ(things[1].Thing, platform::Resources::Load<ThingConfig>("Things/Brick"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't  find thing with name: Gold"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Can't  find thing with name: Stone"));

    const int* bricks = Site()->RemainsToBringThingCount().Find(things[1].Thing);
    ASSERT_NE(bricks, nullptr);
    EXPECT_EQ(*bricks, 0);
    EXPECT_EQ(Remaining(Site(), things[0].Thing), 34);
}

}  // namespace
