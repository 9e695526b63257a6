#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "economy/farms/FarmController.h"
#include "frame/PlayerData.h"
#include "frame/save/SavesController.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "quests/QuestsBuildingsLockController.h"
#include "quests/kinds/IBuildingQuest.h"
#include "ui/panels/upgrades/UpgradePanelComponent.h"
#include "world/environment/EnvironmentConfig.h"
#include "world/environment/EnvironmentController.h"
#include "world/mining/VerticalMiningZoneSolid.h"
#include "world/traversal/SledHill.h"
#include "world/traversal/Stairs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::LogLevel;

struct HighlandCase {
    int index;
    const char* scene;
    const char* next;
    std::vector<std::string> factories;
    int islands;                  // landscape zones, each with its own look
    std::set<std::string> rides;  // devices the way through the level takes, among others
    int pits = 0;
};

// What a run went through: the landscape zones the player entered and the looks the scene took.
struct Travels {
    std::set<const LandscapeZoneConfig*> zones;
    std::set<const EnvironmentConfig*> looks;
    std::vector<platform::Subscription> subscriptions;

    void Follow(LandscapeZoneObjectBase* zone) {
        zones.insert(zone->CurrentLandscapeZone());
        looks.insert(EnvironmentController::Instance()->CurrentEnvironmentConfig());
        subscriptions.push_back(
            zone->OnLandscapeZoneChanged().Subscribe([this](LandscapeZoneConfig* entered) { zones.insert(entered); }));
        subscriptions.push_back(EnvironmentController::Instance()->OnChange.Subscribe(
            [this](EnvironmentConfig* look) { looks.insert(look); }));
    }
};

// How far a pit was dug, and whether the player went down into it and came up its ladder again.
struct PitDig {
    platform::Ref<VerticalMiningZoneSolid> pit;
    int emptied = 0;  // top layers found empty at once, the most
    bool dugIntoSecond = false, down = false, onLadder = false, out = false;
};

class SecondBiomeLevelTest : public LevelRoad, public testing::WithParamInterface<HighlandCase> {
protected:
    static ::Stairs* LadderOf(VerticalMiningZoneSolid* pit) {
        return pit->PlacedStairs() ? pit->PlacedStairs()->GetComponentInChildren<::Stairs>() : nullptr;
    }
    static bool OnLadder(::Stairs* ladder) {
        PlayerMovement* movement = Player()->PlayerMovement();
        return ladder && movement->IsVerticalMovementModule() &&
               movement->verticalCharacterMovementModule.stairs.Get() == ladder;
    }
    // True on the step the player first stands a layer or more down in the pit.
    bool Follow(PitDig& dig) {
        VerticalMiningZoneSolid* pit = dig.pit.Get();
        ::Stairs* ladder = pit ? LadderOf(pit) : nullptr;
        if (!ladder) return false;
        const int open = pit->OpenLayer();
        dig.emptied = std::max(dig.emptied, open < 0 ? static_cast<int>(pit->Blocks().size()) : open);
        if (static_cast<int>(pit->Blocks().size()) > 1 && pit->BlocksCount()[0] == 0 &&
            pit->BlocksCount()[1] < static_cast<int>(pit->SpawnPoints().size()))
            dig.dugIntoSecond = true;
        const platform::Vector3 at = PlayerPosition();
        const float ground = ladder->TopTransform()->position().y;
        const bool wasDown = dig.down;
        if (at.y < ground - 0.9f && InHole(pit, at)) dig.down = true;
        if (dig.down && OnLadder(ladder)) dig.onLadder = true;
        if (dig.onLadder && !OnLadder(ladder) && at.y > ground - 0.1f && !InHole(pit, at)) dig.out = true;
        return dig.down && !wasDown;
    }
    // The device that carries the player: his boat, his sled or a pit's ladder, else the kind of the device nearest
    // him while he is held or climbs.
    static std::string DeviceNearby() {
        if (Player()->PlayerMovement()->OnBoat()) return "boat";
        for (auto* hill : platform::Scene::FindObjectsOfType<SledHill>())
            if (hill->StateOf(Player()->transform()) != SledHill::State::NoN) return "sled";
        for (auto* pit : platform::Scene::FindObjectsOfType<VerticalMiningZoneSolid>())
            if (OnLadder(LadderOf(pit))) return "pit";
        std::string kind;
        float best = 1e9f;
        for (Building* b : platform::Scene::FindObjectsOfType<Building>()) {
            const char* k = b->Teleport()   ? "teleport"
                            : b->Elevator() ? "elevator"
                            : b->Bungie()   ? "rope"
                            : b->Stairs()   ? "ladder"
                                            : nullptr;
            const platform::Vector3 d = b->transform()->position() - PlayerPosition();
            if (k && glm::dot(d, d) < best) best = glm::dot(d, d), kind = k;
        }
        return kind;
    }
    // Past the fade that a teleport and an elevator start behind, into the ride.
    static int FramesIntoTheRide(const std::string& kind) {
        return kind == "elevator" ? 70 : kind == "teleport" || kind == "sled" ? 45 : kind == "boat" ? 40 : 25;
    }
    // Plays the site to its end; with a window, writes a frame of each kind of device in use, part-way through.
    bool BuildSiteWithShots(double seconds, const std::string& prefix, bool shots) {
        std::set<std::string> shot;
        std::string pending;
        int countdown = 0;
        for (auto* pit : platform::Scene::FindObjectsOfType<VerticalMiningZoneSolid>())
            digs.push_back({pit});
        for (double t = 0; t < seconds; t += DT) {
            if (!PlayStep()) break;
            for (PitDig& dig : digs)
                if (Follow(dig) && shots && pending.empty() && !shot.contains("pit")) pending = "pit", countdown = 40;
            PlayerMovement* movement = Player()->PlayerMovement();
            const bool moved = Carried() || movement->IsVerticalMovementModule() || movement->OnBoat();
            if (moved) rode.insert(DeviceNearby());
            if (shots && moved && pending.empty()) {
                const std::string kind = DeviceNearby();
                if (!shot.contains(kind)) pending = kind, countdown = FramesIntoTheRide(kind);
            }
            // The first crystals mined: the island they grow on, in play.
            if (shots && crystalHits > 0 && !shot.contains("crystal")) {
                std::vector<unsigned char> pixels;
                int width = 0, height = 0;
                EXPECT_TRUE(TakeScreenshot(engine, DT, prefix + "-crystal.png", pixels, width, height));
                shot.insert("crystal");
            }
            if (!pending.empty() && --countdown <= 0) {
                std::vector<unsigned char> pixels;
                int width = 0, height = 0;
                EXPECT_TRUE(TakeScreenshot(engine, DT, prefix + "-" + pending + ".png", pixels, width, height));
                shot.insert(pending);
                pending.clear();
            }
        }
        return Site() && Site()->IsCompleted();
    }
    std::set<std::string> rode;
    std::vector<PitDig> digs;

    static QuestsController* Quests() { return platform::Scene::FindObjectOfType<QuestsController>(); }
    // The factories whose quest comes, in chain order, before every quest for the factory's product, by name.
    static std::vector<std::string> AskedForBeforeTheirProducts(
        const std::map<std::string, const ThingConfig*>& products) {
        std::set<std::string> asked, late;
        for (const auto& chain : Quests()->QuestChains())
            for (const auto& quest : chain->Quests) {
                const std::string name = quest->QuestName();
                if (name.starts_with("CreateFactory-")) asked.insert(name.substr(14));
                for (const auto& [factory, product] : products)
                    if (quest->ThingConfig() == product && !name.starts_with("CreateFactory-") &&
                        !asked.contains(factory))
                        late.insert(factory);
            }
        std::vector<std::string> early;
        std::ranges::set_difference(asked, late, std::back_inserter(early));
        return early;
    }
    int crystalHits = 0;
};

// Each level of the second biome, started at its index: its islands are crossed over the devices that join them
// to mine, feed the factories and bring their products to the main construction, which needs kinds from more
// than one island; every island is entered, each with its look; the level ends and the next one loads.
TEST_P(SecondBiomeLevelTest, IsBuiltAcrossItsIslandsAndLeadsToTheNextLevel) {
    const HighlandCase level = GetParam();
    platform::LogCapture log;
    const bool shots = OpenGameWindow(engine);
    std::string prefix = level.scene;
    std::ranges::transform(prefix, prefix.begin(), [](unsigned char c) { return std::tolower(c); });
    ASSERT_TRUE(StartGameAt(level.index));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), level.scene);
    EXPECT_EQ(Game::LevelsController()->GetActiveBiomIndex(), 1);
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    if (shots) {
        Steps(30, DT);
        EXPECT_TRUE(TakeScreenshot(engine, DT, prefix + "-start.png", pixels, width, height));
    }
    ASSERT_NE(Site(), nullptr);
    EXPECT_EQ(Site()->FillRate(), 0);
    ASSERT_NE(PlayerZone(), nullptr);
    ASSERT_NE(EnvironmentController::Instance(), nullptr);

    // Every factory starts as a site, switched off until it is built.
    std::vector<std::string> factories;
    std::map<std::string, const ThingConfig*> products;
    std::set<const LandscapeZoneConfig*> sources;  // where the site's kinds come from
    for (FactoryController* f : platform::Scene::FindObjectsOfType<FactoryController>(true)) {
        factories.push_back(f->gameObject()->Name());
        products[f->gameObject()->Name()] = Out(f).Thing;
        EXPECT_FALSE(f->gameObject()->activeInHierarchy()) << f->gameObject()->Name() << " stands from the start";
        EXPECT_NE(ZoneOf(f), nullptr) << f->gameObject()->Name();
    }
    for (auto* zone : platform::Scene::FindObjectsOfType<MiningZoneSolid>())
        sources.insert(ZoneOf(zone));
    // Trees and rocks count too; each spawner's objects are mined on the way.
    std::map<std::string, int> hits;
    std::vector<platform::Subscription> mined;
    for (auto* spawner : platform::Scene::FindObjectsOfType<MiningZoneSpawner>()) {
        sources.insert(ZoneOf(spawner));
        hits[spawner->gameObject()->Name()] = 0;
        mined.push_back(
            spawner->OnMined().Subscribe([this, &hits, name = spawner->gameObject()->Name()](const MiningResult& hit) {
                ++hits[name];
                crystalHits += hit.ThingConfig && hit.ThingConfig->Name() == "Crystal";
            }));
    }
    std::vector<std::string> sites = factories;  // the farms start as sites too
    for (FarmController* farm : platform::Scene::FindObjectsOfType<FarmController>(true)) {
        EXPECT_FALSE(farm->gameObject()->activeInHierarchy()) << farm->gameObject()->Name() << " stands from the start";
        sites.push_back(farm->gameObject()->Name());
    }
    std::ranges::sort(sites);
    std::ranges::sort(factories);
    EXPECT_EQ(factories, level.factories);
    EXPECT_GE(sources.size(), 2u) << "the kinds lie on more than one island";
    ASSERT_TRUE(StepUntil([] { return Quests() && Quests()->IsInited(); }, 50));
    EXPECT_EQ(AskedForBeforeTheirProducts(products), level.factories);
    for (const auto& info : Quests()->BuildingsLockController()->LockInfos())
        for (ILockable* lockable : info.Lockables) {
            auto* site = dynamic_cast<Building*>(lockable);
            ASSERT_TRUE(site);
            EXPECT_EQ(site->IsLocked().Value(), info.ChainIndex > Quests()->CurrentChainId())
                << site->BuildingName() << " in chain " << info.ChainIndex;
        }

    Travels travels;
    travels.Follow(Player()->GetComponent<LandscapeZoneObjectBase>());
    ASSERT_TRUE(BuildSiteWithShots(1200, prefix, shots))
        << "fill " << Site()->FillRate() << ", the player at " << PlayerPosition().x << " " << PlayerPosition().y << " "
        << PlayerPosition().z << " in " << PlayerZone()->Name() << ", errand " << static_cast<int>(errand);
    for (const auto& [name, count] : hits)
        EXPECT_GT(count, 0) << name << " was never mined";
    std::vector<std::string> built;  // each factory and farm by its quest, done
    for (const auto& chain : Quests()->QuestChains())
        for (const auto& quest : chain->Quests)
            if (auto* building = dynamic_cast<IBuildingQuest*>(quest.get())) {
                built.push_back(building->Building()->BuildingName());
                EXPECT_TRUE(quest->IsCompleted()) << quest->QuestName();
            }
    std::ranges::sort(built);
    EXPECT_EQ(built, sites) << "each site is asked for by its quest and built";
    EXPECT_EQ(static_cast<int>(travels.zones.size()), level.islands);
    EXPECT_EQ(static_cast<int>(travels.looks.size()), level.islands);
    EXPECT_TRUE(std::ranges::includes(rode, level.rides)) << "rode " << testing::PrintToString(rode);
    // A pit's stone is dug past its first layer, from inside it, and the player climbs out by its ladder.
    for (const PitDig& dig : digs) {
        EXPECT_TRUE(dig.dugIntoSecond) << "top layers emptied: " << dig.emptied;
        EXPECT_TRUE(dig.down);
        EXPECT_TRUE(dig.out) << "on its ladder: " << dig.onLadder;
    }
    EXPECT_EQ(static_cast<int>(digs.size()), level.pits);
    if (shots) {
        ASSERT_TRUE(StepUntil([] { return Level()->GameState() == GameState::Finished; }, 200));
        Steps(25, DT);  // the finish camera circles the finished building, before the level-end panel
        EXPECT_TRUE(TakeScreenshot(engine, DT, prefix + "-finish.png", pixels, width, height));
    }
    EndsAndLeadsTo(level.index, level.next);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Highland, SecondBiomeLevelTest,
    testing::Values(HighlandCase{6, "Highland1", "Highland2", {"Sawmill"}, 2, {"ladder", "pit"}, 1},
                    HighlandCase{7, "Highland2", "Highland3", {"Kiln", "Sawmill"}, 4, {"boat", "elevator", "ladder"}},
                    HighlandCase{
                        8, "Highland3", "BridgeRace2", {"Carpentry", "Sawmill"}, 2, {"rope", "sled", "teleport"}},
                    HighlandCase{10, "Highland4", "WorldMap", {"Kiln", "Sawmill"}, 3, {}}),
    [](const auto& info) { return std::string(info.param.scene); });

// The save files of each biome on disk, by name, with their bytes.
std::map<std::string, std::string> SaveFiles(const std::filesystem::path& folder, int biom) {
    std::map<std::string, std::string> files;
    const std::string part = "_" + std::to_string(biom) + "_";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".dat" || name.find(part) == std::string::npos) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

class SecondBiomeSavesTest : public LevelRoad {
protected:
    static int StandingBlocks(MiningZoneSolid* zone) {
        int count = 0;
        for (const auto& layer : zone->Blocks())
            for (const auto& block : layer)
                count += block.Thing ? 1 : 0;
        return count;
    }
    // As the stand shows the panel.
    static int AdsBonusOfTheUpgradePanel() {
        auto* panel = platform::Scene::FindObjectOfType<UpgradePanelComponent>(true);
        if (!panel) return -1;
        panel->gameObject()->SetActive(true);
        const int bonus = panel->AdsBonus();
        panel->gameObject()->SetActive(false);
        return bonus;
    }
};

// A player half-way through the first biome's first level moves on to the second biome: its levels start from
// save files of their own, empty, and the first biome's files stay byte for byte as they were; the upgrade
// panel's advertisement pays the second biome's amount.
TEST_F(SecondBiomeSavesTest, TheSecondBiomeStartsFreshAndLeavesTheFirstBiomesFilesAlone) {
    ASSERT_TRUE(StartGameAt(0));
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Level1");
    const int meadowBonus = AdsBonusOfTheUpgradePanel();
    for (int i = 0; i < 20000 && Site()->FillRate() < 0.2f; ++i)
        ASSERT_TRUE(PlayStep());
    pilot.Release();
    Steps(150, DT);  // every file has had its turn
    const auto meadow = SaveFiles(folders.data.path(), 0);
    ASSERT_FALSE(meadow.empty());
    EXPECT_TRUE(SaveFiles(folders.data.path(), 1).empty());

    platform::Prefs::SetInt("PP_CLDNX", 6);  // as the first biome's level-end panels and its map would leave it
    platform::Prefs::Save();
    ASSERT_TRUE(RestartProcess(folders.data.File("prefs.json")));
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Highland1");
    EXPECT_EQ(Game::SavesController()->BiomIndex(), 1);
    EXPECT_EQ(Site()->FillRate(), 0);
    EXPECT_EQ(Backpack()->Count(), 0);
    for (auto* zone : platform::Scene::FindObjectsOfType<MiningZoneSolid>())
        EXPECT_EQ(StandingBlocks(zone), static_cast<int>(zone->SpawnPoints().size() * zone->Blocks().size()))
            << zone->gameObject()->Name();
    EXPECT_EQ(meadowBonus, 150);
    EXPECT_EQ(AdsBonusOfTheUpgradePanel(), 200);

    for (int i = 0; i < 20000 && Site()->FillRate() < 0.1f; ++i)
        ASSERT_TRUE(PlayStep());
    pilot.Release();
    Steps(150, DT);
    EXPECT_FALSE(SaveFiles(folders.data.path(), 1).empty());
    EXPECT_EQ(SaveFiles(folders.data.path(), 0), meadow);
}

// A player who quits in the middle of the largest level, with things at its factories and the farm's worker at
// work, comes back to the same level with the site as far as it was, the backpack, the factories' and the
// farm's stocks and the mining zones as they were.
TEST_F(SecondBiomeSavesTest, RestartInTheMiddleOfTheLargestLevelKeepsItsProgress) {
    ASSERT_TRUE(StartGameAt(10));
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Highland4");
    auto* farm = platform::Scene::FindObjectOfType<FarmController>(true);  // a site at first
    ASSERT_NE(farm, nullptr);
    for (int i = 0; i < 30000 && (Site()->FillRate() < 0.25f || farm->StoredCount() == 0); ++i)
        ASSERT_TRUE(PlayStep());
    pilot.Release();
    ASSERT_TRUE(StepUntil([] { return !Carried(); }, 400));
    Steps(50, DT);  // things in flight land
    // What the auto-save's next turns write, at this frame.
    for (GameSaveData& data : Game::SavesController()->SaveDatas())
        Game::SavesController()->AutoSave(data);

    const float built = Site()->FillRate();
    const int carried = Backpack()->Count();
    const int farmed = farm->StoredCount();
    std::map<std::string, std::pair<int, int>> stocks;
    for (FactoryController* f : Factories())
        stocks[f->gameObject()->Name()] = {Stocked(f->AllInThings()), Stocked(f->AllOutThings())};
    std::map<std::string, int> blocks;
    for (auto* zone : platform::Scene::FindObjectsOfType<MiningZoneSolid>())
        blocks[zone->gameObject()->Name()] = StandingBlocks(zone);
    ASSERT_GE(built, 0.25f);
    ASSERT_LT(built, 1);
    ASSERT_GT(farmed, 0);

    ASSERT_TRUE(RestartProcess(folders.data.File("prefs.json")));
    Steps(2, DT);  // the restored sites stand their factories, which then load their stocks
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Highland4");
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 10);
    EXPECT_EQ(Factories().size(), stocks.size()) << "the factories built before stand again";
    EXPECT_NEAR(Site()->FillRate(), built, 1e-4f);
    EXPECT_EQ(Backpack()->Count(), carried);
    EXPECT_EQ(platform::Scene::FindObjectOfType<FarmController>()->StoredCount(), farmed);
    for (FactoryController* f : Factories())
        EXPECT_EQ(stocks[f->gameObject()->Name()],
                  std::make_pair(Stocked(f->AllInThings()), Stocked(f->AllOutThings())))
            << f->gameObject()->Name();
    for (auto* zone : platform::Scene::FindObjectsOfType<MiningZoneSolid>())
        EXPECT_EQ(blocks[zone->gameObject()->Name()], StandingBlocks(zone)) << zone->gameObject()->Name();
}

struct GroundCase {
    int index;
    const char* scene;
    std::vector<float> heights;  // of the islands' tops, the pit's aside
};

constexpr const char* TILES[] = {"HeatherTile", "MossTile", "RockTile", "SnowfieldTile"};
constexpr const char* CLIFF_TILES[] = {"CliffZTile", "CliffXTile"};

class HighlandGroundTest : public LevelRoad, public testing::WithParamInterface<GroundCase> {};

// Every island of a second-biome level is laid in tiles drawn from the block atlas, like the first biome's ground:
// the player starts on one, each island's top has them (an island with a pit round its hole) and each raised
// island's faces down to the island below are laid in rock tiles to its top.
TEST_P(HighlandGroundTest, EachIslandTopIsLaidInTextureTiles) {
    const GroundCase level = GetParam();
    const bool shots = OpenGameWindow(engine);
    ASSERT_TRUE(StartGameAt(level.index));
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), level.scene);
    Steps(30, DT);
    auto* atlas = platform::Resources::Load<platform::Texture2D>("Textures/Blocks");
    ASSERT_NE(atlas, nullptr);
    std::set<int> tops, cliffTops;
    bool underPlayer = false;
    const platform::Vector3 feet = PlayerPosition();
    const auto named = [](platform::Transform* t, const auto& names) {
        return t && std::ranges::any_of(names, [&](const char* n) { return t->gameObject()->Name().starts_with(n); });
    };
    for (platform::MeshRenderer* r : platform::Scene::FindObjectsOfType<platform::MeshRenderer>()) {
        platform::Transform* tile = r->transform()->parent();
        if (named(tile, CLIFF_TILES)) {
            EXPECT_EQ(r->sharedMaterial()->mainTexture, atlas) << tile->gameObject()->Name();
            cliffTops.insert(static_cast<int>(std::lround(r->bounds().max().y)));
            continue;
        }
        if (!named(tile, TILES)) continue;
        ASSERT_NE(r->sharedMaterial(), nullptr);
        EXPECT_EQ(r->sharedMaterial()->mainTexture, atlas) << tile->gameObject()->Name();
        const platform::Vector3 at = tile->position();
        tops.insert(static_cast<int>(std::lround(at.y)));
        underPlayer = underPlayer || (std::abs(at.x - feet.x) <= 0.5f && std::abs(at.z - feet.z) <= 0.5f &&
                                      std::abs(at.y - feet.y) < 0.1f);
    }
    for (float h : level.heights) {
        EXPECT_TRUE(tops.contains(static_cast<int>(h))) << "no tiles on the top at " << h;
        if (h > 0) {
            EXPECT_TRUE(cliffTops.contains(static_cast<int>(h))) << "no rock tiles up the face to " << h;
        }
    }
    EXPECT_TRUE(underPlayer) << "the player starts on a tile";
    if (shots) {
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        std::string name = level.scene;
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(TakeScreenshot(engine, DT, name + "-ground.png", pixels, width, height));
    }
}

INSTANTIATE_TEST_SUITE_P(Highland, HighlandGroundTest,
                         testing::Values(GroundCase{6, "Highland1", {0, 3}}, GroundCase{7, "Highland2", {0, 3, 6}},
                                         GroundCase{8, "Highland3", {0, 5}}, GroundCase{10, "Highland4", {0, 3, 6}}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
