#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "economy/farms/FarmController.h"
#include "frame/PlayerData.h"
#include "frame/save/SavesController.h"
#include "ui/panels/UpgradePanelComponent.h"
#include "world/environment/EnvironmentConfig.h"
#include "world/environment/EnvironmentController.h"
#include "world/traversal/SledHill.h"

#include <algorithm>
#include <cctype>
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

class SecondBiomeLevelTest : public LevelRoad, public testing::WithParamInterface<HighlandCase> {
protected:
    // The device that carries the player: his boat or his sled, else the kind of the device nearest him while he
    // is held or climbs.
    static std::string DeviceNearby() {
        if (Player()->PlayerMovement()->OnBoat()) return "boat";
        for (auto* hill : platform::Scene::FindObjectsOfType<SledHill>())
            if (hill->StateOf(Player()->transform()) != SledHill::State::NoN) return "sled";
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
        for (double t = 0; t < seconds; t += DT) {
            if (!PlayStep()) break;
            PlayerMovement* movement = Player()->PlayerMovement();
            const bool moved = Carried() || movement->IsVerticalMovementModule() || movement->OnBoat();
            if (moved) rode.insert(DeviceNearby());
            if (shots && moved && pending.empty()) {
                const std::string kind = DeviceNearby();
                if (!shot.contains(kind)) pending = kind, countdown = FramesIntoTheRide(kind);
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

    std::vector<std::string> factories;
    std::set<const LandscapeZoneConfig*> sources;  // where the site's kinds come from
    for (FactoryController* f : Factories()) {
        factories.push_back(f->gameObject()->Name());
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
        mined.push_back(spawner->OnMined().Subscribe(
            [&hits, name = spawner->gameObject()->Name()](const MiningResult&) { ++hits[name]; }));
    }
    std::ranges::sort(factories);
    EXPECT_EQ(factories, level.factories);
    EXPECT_GE(sources.size(), 2u) << "the kinds lie on more than one island";

    Travels travels;
    travels.Follow(Player()->GetComponent<LandscapeZoneObjectBase>());
    ASSERT_TRUE(BuildSiteWithShots(1200, prefix, shots))
        << "fill " << Site()->FillRate() << ", the player at " << PlayerPosition().x << " " << PlayerPosition().y << " "
        << PlayerPosition().z << " in " << PlayerZone()->Name() << ", errand " << static_cast<int>(errand);
    for (const auto& [name, count] : hits)
        EXPECT_GT(count, 0) << name << " was never mined";
    EXPECT_EQ(static_cast<int>(travels.zones.size()), level.islands);
    EXPECT_EQ(static_cast<int>(travels.looks.size()), level.islands);
    EXPECT_TRUE(std::ranges::includes(rode, level.rides)) << "rode " << testing::PrintToString(rode);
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
    testing::Values(HighlandCase{6, "Highland1", "Highland2", {"Sawmill"}, 2, {"ladder"}},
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
    auto* farm = platform::Scene::FindObjectOfType<FarmController>();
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
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Highland4");
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 10);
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

}  // namespace
