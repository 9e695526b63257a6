/*
 * Builds small level configurations in a temporary resources folder and checks how
 * LevelsController turns a running level index into a level, a biome and a displayed number.
 * Write() has to come before the first Levels(), since that call starts the game, which loads its
 * config from those files. The later tests replace the lists with remote ones, migrate a saved
 * index and complete levels, with Prefs holding the values that outlive a game.
 */
#include "frame/GameConfig.h"
#include "frame/GameFixture.h"
#include "frame/PlayerData.h"
#include "frame/levels/LevelsController.h"
#include "frame/levels/LevelsWithBiomsConfig.h"
#include "platform/core/Prefs.h"

#include <fmt/format.h>

using platform::LogLevel;

namespace {

// Game biomes of the given sizes (levels "B<biome>L<n>", optionally one world-map level) and an endgame biome.
class LevelsControllerTest : public GameFixture {
protected:
    // Level() writes the file of a level and returns its path, so building the lists also creates
    // the levels they name. An empty mapLevel matches none of the generated names.
    void Write(std::vector<int> biomSizes, int endgameSize, std::string mapLevel = "") {
        platform::Json bioms = platform::Json::array();
        for (size_t b = 0; b < biomSizes.size(); ++b) {
            platform::Json levels = platform::Json::array();
            for (int l = 0; l < biomSizes[b]; ++l)
                levels.push_back(Level(fmt::format("B{}L{}", b, l), mapLevel == fmt::format("B{}L{}", b, l)));
            bioms.push_back({{"Name", fmt::format("Biom{}", b)}, {"Levels", levels}});
        }
        platform::Json endgame = platform::Json::array();
        for (int l = 0; l < endgameSize; ++l)
            endgame.push_back(Level(fmt::format("E{}", l), false));
        platform::Json config = {{"type", "LevelsWithBiomsConfig"},
                                 {"fields",
                                  {{"gameBioms", bioms},
                                   {"endgameBiom", {{"Name", "End"}, {"Levels", endgame}}},
                                   {"mapMetaInfo", Level("Map", true)},
                                   {"additionLevelsInBuild", {Level("Extra", false)}}}}};
        folders.resources.Write("Configs/Levels.json", config.dump());
        folders.resources.Write("GameConfig.json",
                                R"({"type": "GameConfig", "fields": {"LevelsConfig": "Configs/Levels"}})");
    }
    std::string Level(const std::string& name, bool map) {
        folders.resources.Write(
            "Levels/" + name + ".json",
            platform::Json({{"type", "LevelInfo"},
                            {"fields", {{"sceneName", name}, {"GameType", map ? "MapMeta" : "BuildingGame"}}}})
                .dump());
        return "Levels/" + name;
    }
    // Starts the game on first use only, which leaves a test free to write files and Prefs
    // beforehand.
    LevelsController& Levels() {
        if (!Game::IsInitialized()) Game::Init();
        return *Game::LevelsController();
    }
    std::string NameAt(int index) { return Levels().GetLevelAt(index)->Name(); }
};

}  // namespace

TEST_F(LevelsControllerTest, IndexToLevelAndBiomeAcrossBiomesAndRepeatingEndgame) {
    // Nine game levels fill indexes 0 to 8 and the three endgame levels repeat from 9 on. Index 16
    // is 7 into the endgame: 7 % 3 = 1 gives E1, and 7 / 3 = 2 full rounds give biome 3 + 2 = 5.
    // Each round thus counts as a biome of its own.
    Write({3, 2, 4}, 3);
    struct Row {
        int index;
        const char* level;
        int biom;
    };
    for (Row row : {Row{0, "B0L0", 0}, Row{4, "B1L1", 1}, Row{8, "B2L3", 2}, Row{9, "E0", 3}, Row{11, "E2", 3},
                    Row{12, "E0", 4}, Row{16, "E1", 5}}) {
        EXPECT_EQ(NameAt(row.index), row.level) << row.index;
        EXPECT_EQ(Levels().GetActiveBiomIndex(row.index), row.biom) << row.index;
    }
    EXPECT_EQ(Levels().GetBiomOfLevel(Levels().GetLevelAt(4))->Name, "Biom1");
    EXPECT_EQ(Levels().GetBiomOfLevel(Levels().GetLevelAt(10))->Name, "End");
    EXPECT_EQ(Levels().GetLevelId(Levels().GetLevelAt(10)), 10);
}

TEST_F(LevelsControllerTest, WorldMapLevelsTakeAnIndexButNoNumber) {
    // The map level sits at index 3. A displayed number counts the ordinary levels before an
    // index: index 5 has 0, 1, 2 and 4 before it, hence 4. Index 9 lies in the repeating endgame
    // and is likewise one lower, 8.
    Write({3, 3}, 2, "B1L0");
    EXPECT_TRUE(Levels().IsMapLevelId(3));
    EXPECT_EQ(Levels().GetVisualLevelId(0), 0);
    EXPECT_EQ(Levels().GetVisualLevelId(3), 3);
    EXPECT_EQ(Levels().GetVisualLevelId(5), 4);
    EXPECT_EQ(Levels().GetVisualLevelId(9), 8) << "endgame levels count past the game biomes";
    EXPECT_EQ(Levels().GetBiomStartLevelIndex(1), 3);
    // There is no game biome 7; the call still answers with an index inside the game levels.
    EXPECT_EQ(Levels().GetBiomStartLevelIndex(7), 5);
}

TEST_F(LevelsControllerTest, FindLevelInfoSearchesExtraLevelsAndTheMap) {
    Write({1}, 1);
    // Called for its effect alone: it starts the game, without which there is no GameConfig to
    // ask.
    Levels();
    auto* config = Game::GameConfig()->LevelsConfig;
    EXPECT_EQ(config->FindLevelInfo("Extra")->Name(), "Extra");
    EXPECT_EQ(config->FindLevelInfo("Map")->GameType, GameType::MapMeta);
    EXPECT_EQ(config->FindLevelInfo("Nope"), nullptr);
}

TEST_F(LevelsControllerTest, MigrationMovesTheIndexToTheFirstAddedBiome) {
    struct Row {
        int stored;  // -1: key absent
        int index;
        int expected;
    };
    // The first three biomes hold 3 + 2 + 4 = 9 levels, so the added fourth starts at 9. An index
    // of 20 had run into the endgame and is moved back to 9, while 5 lies before it and stays. A
    // missing count gives the same results as a stored 3. With 4 stored nothing was added, so 20
    // stays.
    for (Row row : {Row{3, 20, 9}, Row{3, 5, 5}, Row{-1, 20, 9}, Row{-1, 0, 0}, Row{4, 20, 20}}) {
        // Each row starts from a cleared game and empty Prefs, and sets its values before Levels()
        // starts the next game.
        Game::Clear();
        platform::Prefs::DeleteAll();
        Write({3, 2, 4, 2}, 3);
        if (row.stored >= 0) platform::Prefs::SetInt("BMS_CLDKN", row.stored);
        platform::Prefs::SetInt("PP_CLDNX", row.index);
        Levels().MigrateLevelIndex();
        EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), row.expected) << row.stored << " " << row.index;
        // The biome count is saved in every case, so a second migration finds nothing added.
        EXPECT_EQ(platform::Prefs::GetInt("BMS_CLDKN", 0), 4);
    }
}

TEST_F(LevelsControllerTest, RemoteListSkipsBadEntriesAndKeepsTheRest) {
    Write({2, 2}, 2);
    Levels();
    platform::LogCapture log;
    Levels().ApplyRemoteLevels("{broken");
    EXPECT_EQ(Levels().GameBioms().size(), 2u) << "an unreadable text keeps the local list";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // One biome lacks a name and one lacks levels, so both are dropped. The third keeps its two
    // known levels at indexes 0 and 1 and loses only Ghost. The endgame without a name is refused,
    // so the old E0 follows at index 2.
    Levels().ApplyRemoteLevels(R"({"GameBioms": [{"Name": "", "Levels": ["B0L0"]}, {"Name": "A", "Levels": []},
        {"Name": "Remote", "Levels": ["B1L1", "Ghost", "Extra"]}], "EndgameBiom": {"Name": "", "Levels": ["E0"]}})");
    ASSERT_EQ(Levels().GameBioms().size(), 1u);
    EXPECT_EQ(NameAt(0), "B1L1");
    EXPECT_EQ(NameAt(1), "Extra");
    EXPECT_EQ(NameAt(2), "E0") << "the endgame biome stays";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Parce levels info, empty biome!"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Parce levels info, unnown: Ghost"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Parce levels info, empty end biome!"));
}

TEST_F(LevelsControllerTest, EmptyEndgameFallsBackToTheLastGameLevel) {
    Write({2, 3}, 1);
    // The text has no GameBioms, so the five local levels stay. The endgame is accepted by its
    // name, but its only level is unknown and it ends up empty.
    Levels().ApplyRemoteLevels(R"({"EndgameBiom": {"Name": "End", "Levels": ["Ghost"]}})");
    // Capturing starts after the list is applied, so the error found below comes from looking up
    // index 7.
    platform::LogCapture log;
    EXPECT_EQ(NameAt(7), "B1L2");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the endgame biome has no levels"));
    EXPECT_EQ(Levels().GetActiveBiomIndex(7), 2);
    // The displayed number still follows the index, although the level shown is the fallback.
    EXPECT_EQ(Levels().GetVisualLevelId(7), 7);
}

TEST_F(LevelsControllerTest, CompleteCurrentOnTheStartSceneOnlyForcesTheCloudUpload) {
    Write({2}, 1);
    folders.resources.Write("scenes/Init.json", R"({"objects": []})");
    folders.resources.Write("scenes/B0L0.json", R"({"objects": []})");
    Levels();
    engine.Scenes().LoadScene("Init");
    // Gives the scene change a frame to take effect, since CompleteCurrent goes by the active
    // scene.
    Steps(1);
    Levels().CompleteCurrent();
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 0);
    engine.Scenes().LoadScene("B0L0");
    Steps(1);
    Levels().CompleteCurrent();
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 1);
    EXPECT_EQ(platform::Prefs::GetInt("PP_CLDNX", 0), 1);
}
