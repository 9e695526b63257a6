#include "LevelRoad.h"
#include "economy/farms/FarmController.h"
#include "economy/generators/ResourcesGenerator.h"
#include "frame/PlayerData.h"
#include "frame/save/SavesController.h"
#include "world/mining/VerticalMiningZoneSolid.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace {

struct RestartCase {
    int index;
    const char* scene;
};

// What a level keeps over a restart, by the names of its parts: every site's kinds still to bring, the backpack's
// kinds, the factories' input and output stocks, what farms and generators hold, the blocks standing in each zone.
struct Progress {
    float built = 0;
    std::map<std::string, std::map<std::string, int>> sites;
    std::map<std::string, int> carried;
    std::map<std::string, std::pair<int, int>> factories;
    std::map<std::string, int> stores;
    std::map<std::string, int> blocks;
};

class HighlandRestartTest : public LevelRoad, public testing::WithParamInterface<RestartCase> {
protected:
    static Progress Read() {
        Progress p;
        p.built = Site()->FillRate();
        for (ThingsPattern* pattern : platform::Scene::FindObjectsOfType<ThingsPattern>()) {
            auto& remains = p.sites[pattern->GetSaveName()];
            for (const auto& [kind, count] : pattern->RemainsToBringThingCount())
                remains[kind->Name()] = count;
        }
        for (const ThingPtr& thing : Backpack()->MyThings())
            ++p.carried[thing->Config()->Name()];
        for (FactoryController* f : Factories())
            p.factories[f->gameObject()->Name()] = {Stocked(f->AllInThings()), Stocked(f->AllOutThings())};
        for (auto* farm : platform::Scene::FindObjectsOfType<FarmController>())
            p.stores[farm->GetSaveName()] = farm->StoredCount();
        for (auto* generator : platform::Scene::FindObjectsOfType<ResourcesGenerator>())
            p.stores[generator->GetSaveName()] = generator->StoredCount();
        // A column zone keeps its blocks; a random one keeps only which points have any, drawn anew; a pit does
        // not load its record and is dug anew.
        for (auto* zone : platform::Scene::FindObjectsOfType<MiningZoneSolid>()) {
            if (dynamic_cast<VerticalMiningZoneSolid*>(zone)) continue;
            const auto& layers = zone->Blocks();
            const size_t points = layers.empty() ? 0 : layers.front().size();
            int kept = 0;
            for (size_t i = 0; i < points; ++i) {
                int standing = 0;
                for (const auto& layer : layers)
                    standing += layer[i].Thing ? 1 : 0;
                kept += zone->structureType == MiningZoneSolid::StructureType::Columns ? standing : (standing > 0);
            }
            p.blocks[zone->gameObject()->Name()] = kept;
        }
        return p;
    }
};

// A player who quits a Highland level half-way, with things in the backpack, comes back to the same level with
// every site as far as it was, the same things carried, and the factories, stores and mining zones as they were.
TEST_P(HighlandRestartTest, RestartHalfWayKeepsTheLevelsProgress) {
    const RestartCase level = GetParam();
    ASSERT_TRUE(StartGameAt(level.index));
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), level.scene);
    // Part of the site built, a factory at work, things in the backpack; stopped on the way to mine or at a
    // factory's output, away from the site that would take them.
    const auto stocked = [] {
        return std::ranges::any_of(Factories(), [](FactoryController* f) {
            return Stocked(f->AllInThings()) + Stocked(f->AllOutThings()) > 0;
        });
    };
    const auto halfWay = [&] {
        return Site()->FillRate() >= 0.2f && Backpack()->Count() > 0 && stocked() &&
               (errand == Errand::Mine || errand == Errand::Fetch) && !Carried();
    };
    for (int i = 0; i < 30000 && !halfWay(); ++i)
        ASSERT_TRUE(PlayStep());
    pilot.Release();
    Steps(50, DT);  // things in flight land
    // What the auto-save's next turns write, at this frame.
    for (GameSaveData& data : Game::SavesController()->SaveDatas())
        Game::SavesController()->AutoSave(data);
    const Progress before = Read();
    ASSERT_GE(before.built, 0.2f);
    ASSERT_LT(before.built, 1);
    ASSERT_FALSE(before.carried.empty());
    ASSERT_TRUE(std::ranges::any_of(before.factories, [](const auto& f) { return f.second != std::pair(0, 0); }));

    ASSERT_TRUE(RestartProcess(folders.data.File("prefs.json")));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), level.scene);
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), level.index);
    Steps(2, DT);  // the works a restored site switches on start on the next frame
    const Progress after = Read();
    EXPECT_NEAR(after.built, before.built, 1e-4f);
    EXPECT_EQ(after.sites, before.sites);
    EXPECT_EQ(after.carried, before.carried);
    EXPECT_EQ(after.factories, before.factories);
    EXPECT_EQ(after.stores, before.stores);
    EXPECT_EQ(after.blocks, before.blocks);
}

INSTANTIATE_TEST_SUITE_P(Highland, HighlandRestartTest,
                         testing::Values(RestartCase{6, "Highland1"}, RestartCase{7, "Highland2"},
                                         RestartCase{8, "Highland3"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
