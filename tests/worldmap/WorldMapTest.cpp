/*
 * Checks the world map by setting up a small scene, stepping frames and comparing the outcome with
 * tables of cases. Map buildings are classified from the player's level index, and biomes with
 * built ones then earn money from wall-clock time kept in a stored record. The clock is separate
 * from engine time, so a test must turn it as well as step frames. The income tests share one
 * order: store a record if one is needed, open the biomes, advance the clock, then read or claim.
 * Camera slide, zoom, remote settings, biome labels and the income button are checked on objects
 * of their own.
 */
#include "ScriptedAdPresenter.h"
#include "economy/constructions/ThingsPatternConfig.h"
#include "frame/GameFixture.h"
#include "frame/PlayerData.h"
#include "frame/kit/TovikGameConfig.h"
#include "frame/kit/VxManager.h"
#include "frame/levels/LevelInfo.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/remote/ParsedRemoteData.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/TextMesh.h"
#include "platform/services/KitStandIn.h"
#include "platform/ui/Graphic.h"
#include "worldmap/BackEventTrigger.h"
#include "worldmap/BiomOpenController.h"
#include "worldmap/CameraZoomFromUI.h"
#include "worldmap/MapBiomIncomeController.h"
#include "worldmap/MapBiomIncomeData.h"
#include "worldmap/SlideMoveCamera.h"
#include "worldmap/UiMapBiomIncomePanel.h"
#include "worldmap/UiMapIncomeButton.h"
#include "worldmap/WorldMapBuilding.h"
#include "worldmap/WorldMapBuildingsController.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::LogLevel;

// A wall clock the test turns; the game reads it through DateTime::Now.
class TurnedClock {
public:
    // The installed function reads the member through this, so the object must stay where it is
    // for as long as the clock is in use.
    TurnedClock() {
        platform::Time::SetWallClock([this] { return now; });
    }
    // Taking the function away again matters because it points into this object, which is about to
    // be gone.
    ~TurnedClock() { platform::Time::SetWallClock(nullptr); }
    void Advance(double seconds) {
        // The cast turns fractional seconds into the clock's own unit, so steps such as 0.05 s
        // count. A negative value sets the clock back.
        now += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    }
    // A fixed start keeps the results independent of the day the tests run. Time stands still
    // until Advance is called.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1'800'000'000);
};

// The game's services on its authored level list (Meadow: Level1 to Level4, then the map), with map buildings
// made here.
class WorldMapFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        InitGameOnAuthoredResources();
    }
    static LevelInfo* Level(const std::string& name) { return platform::Resources::Load<LevelInfo>("Levels/" + name); }
    // The object stays inactive until its level, item anchor and corners root are set, so the
    // building does not wake with those fields empty. A null level is allowed and stands for a
    // building without a construction.
    static WorldMapBuilding* Building(LevelInfo* level, platform::Transform* parent = nullptr) {
        auto* go = platform::GameObject::Create("Building");
        go->SetActive(false);
        if (parent) go->transform()->SetParent(parent, false);
        auto* building = go->AddComponent<WorldMapBuilding>();
        building->levelInfo = level;
        auto* item = platform::GameObject::Create("Item");
        item->transform()->SetParent(go->transform(), false);
        building->itemAnchor = item->transform();
        auto* corners = platform::GameObject::Create("Corners");
        corners->transform()->SetParent(go->transform(), false);
        platform::GameObject::Create("Corner")->transform()->SetParent(corners->transform(), false);
        building->buildingCornersRoot = corners->transform();
        go->SetActive(true);
        return building;
    }
    // The index is set before the controller exists, and the single frame lets it sort the
    // buildings. The buildings must therefore be made before this call.
    WorldMapBuildingsController* Classify(int levelIndex) {
        Game::PlayerData()->SetCurrentLevelIndex(levelIndex);
        auto* controller = platform::GameObject::Create("Buildings")->AddComponent<WorldMapBuildingsController>();
        Steps(1);
        return controller;
    }
    // Gives H for hidden, B for built and P for a site. Hidden is tested first, so a hidden
    // building reads H whatever IsBuilt says.
    static char StateOf(const WorldMapBuilding* b) {
        if (!b->gameObject()->activeSelf()) return 'H';
        return b->IsBuilt() ? 'B' : 'P';
    }
};

// Built below the player's index, a site at the index and the one after it, hidden further on; a building
// without a construction gets no entry; past the game biomes (the endgame) everything stands built. The level
// outside the list counts as the one after the last.
TEST_F(WorldMapFixture, BuildingsAreClassifiedByThePlayersLevelIndex) {
    // One row is one position of the player. At index 2, Level1 (0) and Level2 (1) are built,
    // Level3 (3) is the site after the index and Level4 (4) is hidden, so the last finished level
    // is 1 and the next is 3.
    struct Case {
        int index;
        std::string states;  // Level1..Level4, a level outside the list, no level
        int last;            // level of the last finished buildings, -1 for none
        int next;            // level of the next buildings, -1 for none
    };
    // Level1 0, Level2 1, the race 2, Level3 3, Level4 4, the map 5, the second biome from 6, the endgame from 12.
    for (const Case& c :
         {Case{0, "PPHHHH", -1, 0}, Case{2, "BBPHHH", 1, 3}, Case{3, "BBPPHH", 1, 3}, Case{4, "BBBPHH", 3, 4},
          Case{5, "BBBBHH", 4, -1}, Case{6, "BBBBHH", 4, -1}, Case{14, "BBBBHH", 4, -1}}) {
        // This level borrows a real pattern, so what sets it apart from the others is that the
        // level list does not hold it. It lives on the stack for one case, and the buildings
        // pointing to it are destroyed before the case ends.
        LevelInfo outside;
        outside.mainPattern = Level("Level1")->mainPattern;
        std::vector<WorldMapBuilding*> buildings{Building(Level("Level1")), Building(Level("Level2")),
                                                 Building(Level("Level3")), Building(Level("Level4")),
                                                 Building(&outside),        Building(nullptr)};
        WorldMapBuildingsController* controller = Classify(c.index);
        std::string states;
        for (auto* b : buildings)
            states += StateOf(b);
        EXPECT_EQ(states, c.states) << "level index " << c.index;
        // Six buildings are made, but the one outside the list and the one without a level get no
        // entry, which leaves four.
        EXPECT_EQ(controller->BuildingInfos().size(), 4u) << "levels of the game biomes only";
        EXPECT_EQ(controller->HasArrived(), c.last >= 0);
        auto last = controller->LastArrivedBuildings();
        // The lists are empty when nothing is finished or nothing is next, so front is read only
        // after that check and -1 stands for empty.
        EXPECT_EQ(last.empty() ? -1 : last.front().BuildingLevel, c.last) << c.index;
        auto next = controller->GetNextBuildings();
        EXPECT_EQ(next.empty() ? -1 : next.front().BuildingLevel, c.next) << c.index;
        // A finished building is its level's construction in miniature: one block per node.
        if (buildings[0]->IsBuilt()) {
            EXPECT_EQ(buildings[0]->Anchor()->childCount(),
                      static_cast<int>(Level("Level1")->mainPattern->Nodes.size()));
        }
        // The objects go at once rather than at the end of a frame, so the next case starts with
        // its own six buildings and one controller.
        for (auto* b : buildings)
            platform::DestroyImmediate(b->gameObject());
        platform::DestroyImmediate(controller->gameObject());
    }
}

// At index 2 the finished level nearest below is Level2 (1) and the next is Level3 (3). Each has
// two buildings, and both must come back rather than the first one found.
TEST_F(WorldMapFixture, BuildingsOfOneLevelComeTogether) {
    auto* a = Building(Level("Level2"));
    auto* b = Building(Level("Level2"));
    Building(Level("Level3"));
    Building(Level("Level3"));
    WorldMapBuildingsController* controller = Classify(2);
    auto last = controller->LastArrivedBuildings();
    ASSERT_EQ(last.size(), 2u);
    // The order within one level is left open, so either order passes.
    EXPECT_TRUE((last[0].Building == a && last[1].Building == b) || (last[0].Building == b && last[1].Building == a));
    EXPECT_EQ(controller->GetNextBuildings().size(), 2u);
}

// One biome of two built buildings (Level1 and Level2 finished) whose record is read from "PP_bin".
class BiomIncomeTest : public WorldMapFixture {
protected:
    // The biomes' objects, then the map's classification and their first frame.
    std::vector<MapBiomIncomeController*> OpenBioms(std::vector<std::string> names) {
        // Each biome object stays inactive until its two buildings hang below it, so it wakes with
        // its children in place.
        std::vector<MapBiomIncomeController*> bioms;
        for (const std::string& name : names) {
            auto* go = platform::GameObject::Create(name);
            go->SetActive(false);
            bioms.push_back(go->AddComponent<MapBiomIncomeController>());
            Building(Level("Level1"), go->transform());
            Building(Level("Level2"), go->transform());
            go->SetActive(true);
        }
        // Index 2 lies above Level1 (0) and Level2 (1), so both buildings of each biome count as
        // built. This comes last because the classification needs all the buildings to exist.
        Classify(2);
        return bioms;
    }
    MapBiomIncomeController* OpenBiom() { return OpenBioms({"Meadow"}).front(); }
    // Writing the text alone would leave the running store with its earlier records, so it is told
    // to load again. Tests that want a biome to start from a stored record call this before
    // opening the biome.
    static void Store(const std::string& text) {
        platform::Prefs::SetString("PP_bin", text);
        Game::MapBiomIncomeData()->Load();
    }
    // As a fixture member the clock is in place before SetUp runs and stays until after TearDown,
    // so times taken while the game starts are the test's own.
    TurnedClock clock;
};

// Two buildings earn 0.1 a second, counted in whole ticks of 10 s and up to 1800 s.
TEST_F(BiomIncomeTest, IncomeCountsWholeTicksUpToTheCap) {
    MapBiomIncomeController* biom = OpenBiom();
    // Part ticks pay nothing: 35 s holds three whole ticks of 10 s, and 3 x 10 x 0.1 gives 3. At
    // 7200 s the time is cut to 1800 s, which gives 180.
    struct Case {
        double after;  // seconds since the biome started earning
        int claimable;
    };
    double elapsed = 0;
    for (const Case& c :
         {Case{0, 0}, Case{9.9, 0}, Case{15, 1}, Case{20, 2}, Case{35, 3}, Case{1800, 180}, Case{7200, 180}}) {
        // The rows give time since the start, while the clock moves by differences: from 15 to 20
        // it advances 5 s. This works because reading the claimable money does not restart the
        // count.
        clock.Advance(c.after - elapsed);
        elapsed = c.after;
        EXPECT_EQ(biom->CurrentMoneyForAdd(1), c.claimable) << c.after << " s";
    }
    EXPECT_EQ(biom->MaxMoney(), 180);
    EXPECT_FLOAT_EQ(biom->CurrentProgress(), 1);
    // The balance is read first so that the check holds whatever money the game starts with.
    const int before = Game::PlayerMoneyController()->MoneyCount();
    EXPECT_EQ(biom->ClaimMoney(1), 180);
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), before + 180);
    EXPECT_EQ(biom->CurrentMoneyForAdd(1), 0) << "a claim restarts the clock";
}

// The record survives the game being closed: a new store reads what the last one wrote, and the time away pays.
TEST_F(BiomIncomeTest, IncomeRunsOnWhileTheGameIsClosed) {
    // Opening the biome is enough to write its record; the test asks for no save.
    OpenBiom();
    ASSERT_TRUE(platform::Prefs::HasKey("PP_bin"));
    const std::string stored = platform::Prefs::GetString("PP_bin");
    EXPECT_NE(stored.find("\"BiomDatas\""), std::string::npos);
    clock.Advance(600);  // closed for ten minutes
    // A second store, built from the same saved text, plays the part of the restarted game.
    MapBiomIncomeData reopened;
    ASSERT_EQ(reopened.BiomInfos().size(), 1u);
    EXPECT_EQ(reopened.BiomInfos()[0].ActiveBuildings, 2);
    EXPECT_NEAR(MapBiomIncomeData::SecondsBetween(reopened.BiomInfos()[0].LastGetTime, DateTime::Now()), 600, 1e-3);
    // With a factor of 1 the alert falls when the income is full, 1800 s after the last claim.
    // After 600 s away, 1200 s are left.
    EXPECT_NEAR(MapBiomIncomeData::SecondsBetween(DateTime::Now(), reopened.GetTimeOfNextAlert(1.0f)), 1200, 1e-3);
}

// A clock set back, or a stored time ahead of the clock, pays nothing rather than a negative amount, and a record
// decades old pays no more than the cap.
TEST_F(BiomIncomeTest, AClockSetBackPaysNothing) {
    MapBiomIncomeController* biom = OpenBiom();
    clock.Advance(100);
    EXPECT_EQ(biom->CurrentMoneyForAdd(1), 10);
    // The clock now stands 3500 s before the moment the biome began to earn. The elapsed time is
    // negative, and both the money and the progress must stop at 0.
    clock.Advance(-3600);  // the device's clock is set back an hour
    EXPECT_EQ(biom->CurrentMoneyForAdd(1), 0);
    EXPECT_EQ(biom->CurrentProgress(), 0);
}

TEST_F(BiomIncomeTest, StoredTimesAheadOfTheClockOrDecadesOldPayNeitherNegativeNorHuge) {
    DateTime ahead = DateTime::Now();
    // 86400 seconds put the stored time one day ahead of the clock.
    ahead.Ticks += 86'400 * DateTime::TICKS_PER_SECOND;
    Store(R"({"BiomDatas": [{"Name": "Ahead", "ActiveBuildings": 2, "LastGetTime": )" +
          std::to_string(ahead.ToBinary()) + "}, " +
          R"({"Name": "Ancient", "ActiveBuildings": 2, "LastGetTime": 0}]})");
    // The names match those in the stored text, which is how each biome finds its own record.
    auto bioms = OpenBioms({"Ahead", "Ancient"});
    MapBiomIncomeController* future = bioms[0];
    MapBiomIncomeController* ancient = bioms[1];
    EXPECT_EQ(future->CurrentMoneyForAdd(3), 0);
    // The argument multiplies the capped amount: 1800 s at 0.1 a second is 180, and three times
    // that is 540. MaxMoney below stays at 180 because it takes no multiplier.
    EXPECT_EQ(ancient->CurrentMoneyForAdd(3), 540);
    EXPECT_EQ(ancient->MaxMoney(), 180);
}

TEST_F(BiomIncomeTest, StoredRecordsReadInTheirFormAndBrokenOnesAreLogged) {
    Store(R"({"BiomDatas": [{"Name": "Meadow", "ActiveBuildings": 3, "LastGetTime": 5249520000000000000}]})");
    ASSERT_EQ(Game::MapBiomIncomeData()->BiomInfos().size(), 1u);
    EXPECT_EQ(Game::MapBiomIncomeData()->Get("Meadow").ActiveBuildings, 3);
    // The time goes from text to record and back to the saved form, and must return as exactly the
    // same integer.
    EXPECT_EQ(MapBiomIncomeData::ToSaveData(Game::MapBiomIncomeData()->Get("Meadow")).LastGetTime, 5249520000000000000)
        << "the stored time reads back without rounding";
    EXPECT_EQ(Game::MapBiomIncomeData()->Get("Desert").ActiveBuildings, 0) << "an unknown biome has a fresh record";

    // A list of the wrong kind is logged as that field's error and then as the missing list.
    const std::pair<const char*, int> brokenOnes[] = {
        {R"({"bioms": []})", 1}, {"not json", 1}, {R"({"BiomDatas": 3})", 2}};
    for (const auto& [broken, errors] : brokenOnes) {
        // A new capture for each text starts the error count at zero, so one broken record does
        // not add to the next.
        platform::LogCapture log;
        Store(broken);
        EXPECT_TRUE(Game::MapBiomIncomeData()->BiomInfos().empty()) << broken;
        EXPECT_EQ(log.Count(LogLevel::Error), errors) << broken;
        // 36000 s at 10,000,000 ticks a second is ten hours, so the alert must lie further off
        // than that. The LL suffix keeps the product in 64 bits, since it does not fit in 32.
        EXPECT_GT(Game::MapBiomIncomeData()->GetTimeOfNextAlert().Ticks, DateTime::Now().Ticks + 36000LL * 10'000'000)
            << "no records, no alert";
    }
}

// The remote tick and cap must be positive: other values keep the local ones, with a logged error; the rest of
// the record is taken.
TEST(MetaRemoteDataTest, NonPositiveTickOrCapKeepsTheLocalValue) {
    // The local values are 10 for the tick and 1800 for the cap. Each field is judged alone: in
    // the first row the tick of 0 gives way to 10 while the cap of 600 is taken, with one error;
    // two bad fields give two errors.
    struct Case {
        const char* text;
        float tick, cap;
        int errors;
    };
    for (const Case& c :
         {Case{R"({"money_tik_seconds": 0, "money_max_time": 600, "money_per_second": 1})", 10, 600, 1},
          Case{R"({"money_tik_seconds": 5, "money_max_time": -1, "money_per_second": 1})", 5, 1800, 1},
          Case{R"({"money_tik_seconds": -5, "money_max_time": 0, "money_per_second": 1})", 10, 1800, 2},
          Case{R"({"money_tik_seconds": 5, "money_max_time": 600, "money_per_second": 1})", 5, 600, 0}}) {
        platform::LogCapture log;
        ParsedRemoteData data;
        TovikGameConfig config;
        config.map_meta_data = c.text;
        data.Apply(config);
        EXPECT_FLOAT_EQ(data.MetaRemoteData().money_tik_seconds, c.tick) << c.text;
        EXPECT_FLOAT_EQ(data.MetaRemoteData().money_max_time, c.cap) << c.text;
        // This field is valid in every row, so it shows that a rejected neighbour does not discard
        // the whole record.
        EXPECT_FLOAT_EQ(data.MetaRemoteData().money_per_second, 1) << c.text;
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.text;
    }
}

// Three biomes on the panel: the plain claim pays all at once; the tripled one only once the advertisement was
// watched to the end.
class IncomeClaimTest : public BiomIncomeTest {
protected:
    void SetUp() override {
        BiomIncomeTest::SetUp();
        folders.data.Write("kit_settings.json", R"({"rewardedSeconds": 0.2})");
        VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
        auto* go = platform::GameObject::Create("Panel");
        window = platform::GameObject::Create("Window");
        window->SetActive(false);
        panel = go->AddComponent<UiMapBiomIncomePanel>();
        panel->claimWindow = window;
        // The biomes open after the panel exists, and the claim tests rely on the panel holding
        // all three of them.
        bioms = OpenBioms({"A", "B", "C"});
    }
    int Money() const { return Game::PlayerMoneyController()->MoneyCount(); }
    // Starts the tripled claim and steps until the presenter reports a close, giving false if none
    // comes within the limit. The count of closes is not reset here, so a caller must zero it
    // before a second advertisement, or the wait ends at once on the old one.
    bool WatchAd(platform::AdAction action) {
        presenter.action = action;
        panel->ClaimWithAds();
        return StepUntil([&] { return presenter.closes > 0; }, 1000);
    }
    ScriptedAdPresenter presenter;
    UiMapBiomIncomePanel* panel = nullptr;
    platform::GameObject* window = nullptr;
    std::vector<MapBiomIncomeController*> bioms;
};

TEST_F(IncomeClaimTest, PlainClaimPaysEveryBiomeAndRestartsTheirClocks) {
    ASSERT_EQ(panel->Controllers().size(), 3u);
    // 400 s is 40 whole ticks, worth 1 each at 0.1 a second, so every biome holds 40.
    clock.Advance(400);
    panel->ShowClaimWindow();
    EXPECT_TRUE(panel->IsClaimWindowOpen());
    const int before = Money();
    panel->ClaimMoney();
    EXPECT_EQ(Money(), before + 3 * 40);
    EXPECT_FALSE(panel->IsClaimWindowOpen());
    for (auto* biom : bioms)
        EXPECT_EQ(biom->CurrentSeconds(), 0);
}

TEST_F(IncomeClaimTest, TripledClaimIsPaidOnlyForAWatchedAdvertisement) {
    clock.Advance(400);
    int before = Money();
    ASSERT_TRUE(WatchAd(platform::AdAction::Close));
    // The extra frames give a payment that comes after the close time to arrive, so an unwanted
    // one would show in the balance.
    Steps(5);
    EXPECT_EQ(Money(), before) << "a declined advertisement pays nothing";
    for (auto* biom : bioms)
        EXPECT_EQ(biom->CurrentMoneyForAdd(1), 40) << "and the income stays to be claimed";

    presenter.closes = 0;
    ASSERT_TRUE(WatchAd(platform::AdAction::Claim));
    Steps(5);
    // Three biomes, tripled, at 40 each make 360. The balance read at the start still serves
    // because the declined advertisement changed nothing.
    EXPECT_EQ(Money(), before + 3 * 3 * 40);
    for (auto* biom : bioms)
        EXPECT_EQ(biom->CurrentMoneyForAdd(1), 0);
}

// The panel's coin pulses on the first biome's whole ticks, pauses while that biome is full and picks up again
// after a claim.
TEST_F(BiomIncomeTest, TheTickPulsePausesWhileTheFirstBiomIsFull) {
    auto* go = platform::GameObject::Create("Panel");
    // The panel wakes only once its coin animator is assigned.
    go->SetActive(false);
    auto* panel = go->AddComponent<UiMapBiomIncomePanel>();
    auto* coin = platform::GameObject::Create("Coin");
    coin->transform()->SetParent(go->transform(), false);
    auto* animator = coin->AddComponent<platform::Animator>();
    animator->controller = platform::Resources::Load<platform::AnimatorController>("Animations/MapIncomeTick");
    panel->diamondTickAnimator = animator;
    go->SetActive(true);
    MapBiomIncomeController* biom = OpenBioms({"A", "B"}).front();
    std::vector<float> ticks;
    bool pulsing = false;
    // Engine time and the wall clock move together in steps of 0.05 s, since the animation follows
    // one and the income the other. The list starts empty on each call, but the pulsing flag
    // carries over, so a pulse that spans two calls is not counted twice.
    auto play = [&](double seconds) {
        ticks.clear();
        for (double t = 0; t < seconds; t += 0.05) {
            Steps(1, 0.05);
            clock.Advance(0.05);
            const bool now = animator->GetCurrentAnimatorStateInfo(0).IsName("Tick");
            // Only the change into the Tick state is recorded, since one pulse lasts for several
            // frames.
            if (now && !pulsing) ticks.push_back(biom->CurrentSeconds());
            pulsing = now;
        }
    };
    play(25);
    ASSERT_EQ(ticks.size(), 2u);
    // The tolerance of 0.15 s is three steps, room for the frames between a tick and the state
    // showing it.
    EXPECT_NEAR(ticks[0], 10, 0.15f);
    EXPECT_NEAR(ticks[1], 20, 0.15f);
    // Only the wall clock jumps, from about 25 s to 1825 s, which is past the cap of 1800 s.
    clock.Advance(1800);
    // Twelve seconds outlast one tick of 10 s. Any pulse in them is dropped when the next call
    // clears the list.
    play(12);  // the wait under way ends first
    play(40);
    EXPECT_TRUE(ticks.empty()) << "no pulse while the biome is full";
    biom->ClaimMoney(1);
    play(25);
    ASSERT_FALSE(ticks.empty()) << "a claim starts the ticks again";
    // The remainder is the signed distance to the nearest multiple of 10: a pulse at 9.9 gives
    // -0.1 and one at 20.1 gives 0.1, so early and late are judged alike.
    for (float at : ticks)
        EXPECT_NEAR(std::remainder(at, 10.0f), 0, 0.15f) << at;
}

TEST(IncomeCoinsTest, CoinValueOfAClaim) {
    struct Case {
        int amount, value;
    };
    // The rows fit a twentieth of the amount, rounded down, but at least 10 and never more than
    // the amount: 9 gives 9, 199 gives 10, and 250 gives 12 from 12.5.
    for (const Case& c : {Case{1, 1}, Case{9, 9}, Case{10, 10}, Case{45, 10}, Case{199, 10}, Case{200, 10},
                          Case{250, 12}, Case{1000, 50}})
        EXPECT_EQ(UiMapBiomIncomePanel::GetDecreaseCount(c.amount), c.value) << c.amount;
}

// A camera looking down at the ground, slid by one finger.
class SlideCameraTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        platform::GameObject::Create("Back")->AddComponent<BackEventTrigger>();
        auto* go = platform::GameObject::Create("Camera");
        go->SetTag("MainCamera");
        go->SetActive(false);
        go->transform()->SetPosition(platform::Vector3(0, 15, -10));
        go->transform()->SetEulerAngles(platform::Vector3(55, 0, 0));
        camera = go->AddComponent<platform::Camera>();
        slide = go->AddComponent<SlideMoveCamera>();
        // The box is centred on the camera's start, so x may run from -20 to 20 and z from -30 to
        // 10, wide enough for the plain slides to stay inside.
        slide->bounds = platform::Bounds(platform::Vector3(0, 15, -10), platform::Vector3(40, 10, 40));
        go->SetActive(true);
        Steps(1);
    }
    // Follows the ray through a screen point to where it meets the ground plane. The point must
    // look at the ground, as the hit distance is used unchecked. The result depends on where the
    // camera stands at the time of the call.
    platform::Vector3 Ground(const platform::Vector2& screen) const {
        platform::Ray ray = camera->ScreenPointToRay(platform::Vector3(screen, 0));
        float enter = 0;
        platform::Plane().Raycast(ray, enter);
        return ray.GetPoint(enter);
    }
    static platform::PointerEventData At(platform::Vector2 position) {
        platform::PointerEventData e;
        e.position = position;
        return e;
    }
    // Moves the finger in equal parts, one frame each: 200 pixels in 4 frames pass 50, 100, 150
    // and 200. Counting starts at 1 because the press has already reported the starting point.
    void Drag(platform::Vector2 from, platform::Vector2 to, int frames) {
        for (int i = 1; i <= frames; ++i) {
            slide->OnDrag(At(from + (to - from) * (static_cast<float>(i) / frames)));
            Steps(1);
        }
    }
    platform::Camera* camera = nullptr;
    SlideMoveCamera* slide = nullptr;
};

TEST_F(SlideCameraTest, TheGroundPointStaysUnderTheFinger) {
    const platform::Vector2 from(camera->pixelWidth() * 0.3f, camera->pixelHeight() * 0.6f);
    const platform::Vector2 to(camera->pixelWidth() * 0.7f, camera->pixelHeight() * 0.4f);
    // The ground point is taken before the drag and looked up again after it at the finger's new
    // place. The same world point must lie under both.
    const platform::Vector3 grabbed = Ground(from);
    slide->OnPointerDown(At(from));
    Drag(from, to, 8);
    const platform::Vector3 under = Ground(to);
    EXPECT_NEAR(under.x, grabbed.x, 1e-2f);
    EXPECT_NEAR(under.z, grabbed.z, 1e-2f);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 15) << "the slide keeps the height";
}

TEST_F(SlideCameraTest, ATapClicksAndAReleasedSwipeGlidesToRest) {
    int clicks = 0;
    // The subscription is held in a variable so that it lasts through both gestures.
    auto sub = slide->OnClick.Subscribe([&](const platform::PointerEventData&) { ++clicks; });
    const platform::Vector2 at(300, 400);
    slide->OnPointerDown(At(at));
    slide->OnPointerUp(At(at));
    EXPECT_EQ(clicks, 1);

    slide->OnPointerDown(At(at));
    Drag(at, at + platform::Vector2(200, 0), 4);
    slide->OnPointerUp(At(at + platform::Vector2(200, 0)));
    EXPECT_EQ(clicks, 1) << "a drag is no tap";
    const platform::Vector3 released = camera->transform()->position();
    Steps(5);
    const platform::Vector3 gliding = camera->transform()->position();
    // The finger went right, so the view went left, and a smaller x means the glide goes on in the
    // same direction.
    EXPECT_LT(gliding.x, released.x) << "the view keeps moving with the finger's swipe";
    Steps(100);
    const platform::Vector3 rest = camera->transform()->position();
    Steps(10);
    EXPECT_NEAR(camera->transform()->position().x, rest.x, 1e-3f) << "and comes to rest";
}

TEST_F(SlideCameraTest, OutsideTheBoxTheCameraMeetsAnElasticPullBack) {
    // A box 2 wide around x = 0 puts its left edge at -1, which a drag of three screen widths
    // passes by far.
    slide->bounds = platform::Bounds(platform::Vector3(0, 15, -10), platform::Vector3(2, 10, 2));
    const platform::Vector2 at(camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.5f);
    slide->OnPointerDown(At(at));
    Drag(at, at + platform::Vector2(camera->pixelWidth() * 3.0f, 0), 60);  // far to the right: the view goes left
    const float edge = -1;
    const float x = camera->transform()->position().x;
    EXPECT_LT(x, edge);
    EXPECT_GE(x, edge - slide->elasticDistance) << "at most the elastic distance outside";
    slide->OnPointerUp(At(at));
    Steps(200);
    EXPECT_NEAR(camera->transform()->position().x, edge, 0.05f) << "released, it returns to the box's edge";
}

// A pinch moves the camera along its view between the two heights and never past them; the lens size stays in
// its range.
using MapZoomTest = GameFixture;

TEST_F(MapZoomTest, PinchZoomStopsAtItsHeights) {
    auto* go = platform::GameObject::Create("Camera");
    // With the view straight down, moving along it changes the height alone, so x must stay at 3.
    go->transform()->SetEulerAngles(platform::Vector3(90, 0, 0));  // straight down
    go->AddComponent<platform::VirtualCamera>();
    auto* zoom = go->AddComponent<CameraZoomFromUI>();
    zoom->moveZoom = true;
    zoom->ortoZoom = true;
    struct Case {
        float from, step, to;
    };
    // A positive step moves down: 15 by 1 gives 14. From 10.5 a step of 2 would reach 8.5 and
    // stops at 10; from 19.8 a step of -1 would reach 20.8 and stops at 20.
    for (const Case& c : {Case{10.5f, 2, 10}, Case{10, 2, 10}, Case{19.8f, -1, 20}, Case{20, -1, 20}, Case{15, 1, 14},
                          Case{15, -1, 16}}) {
        go->transform()->SetPosition(platform::Vector3(3, c.from, 4));
        // Dividing by the strength cancels the component's own factor, so the step in the table is
        // the distance in world units.
        zoom->Zoom(c.step / zoom->moveZoomStrength);
        EXPECT_NEAR(go->transform()->position().y, c.to, 1e-4f) << c.from << " by " << c.step;
        EXPECT_NEAR(go->transform()->position().x, 3, 1e-4f);
    }
    go->transform()->SetPosition(platform::Vector3(0, 15, 0));
    // Height 15 lies halfway between the limits 10 and 20.
    EXPECT_NEAR(zoom->CurrentZoomFactor(), 0.5f, 1e-4f);
    auto* lens = &go->GetComponent<platform::VirtualCamera>()->lens;
    // The table has already changed the lens size too, so these calls do not start from a known
    // one. The last factor drives it to the upper limit of 20, and the 5 that follows drives it to
    // the lower limit of 10.
    for (float factor : {1.0f, -2.0f})
        zoom->Zoom(factor);
    EXPECT_FLOAT_EQ(lens->orthographicSize, 20);
    zoom->Zoom(5);
    EXPECT_FLOAT_EQ(lens->orthographicSize, 10);
}

// The label of a biome still ahead shows the number of its first level; once play reaches it, it goes.
TEST_F(WorldMapFixture, ALockedBiomeShowsTheLevelItOpensAt) {
    auto* go = platform::GameObject::Create("Label");
    auto* text = go->AddComponent<platform::TextMesh>();
    auto* label = go->AddComponent<BiomOpenController>();
    label->biomIndex = 1;
    label->textMesh = text;
    // The label belongs to biome 1, so it is still ahead at 0 and reached at 1.
    label->Initialize(0);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(text->text, "Level 6") << "four building levels and the race before it; the map level has no number";
    label->Initialize(1);
    EXPECT_FALSE(go->activeSelf());
}

// The map's income button lights its mark once the longest-waiting biome with buildings is past the threshold.
TEST_F(BiomIncomeTest, IncomeButtonMarkLightsPastTheThreshold) {
    struct Case {
        const char* record;
        bool lit;
    };
    const DateTime now = DateTime::Now();
    // Builds the stored text for one biome whose last claim lies the given seconds in the past. It
    // counts back from a single reading of the clock, which stands still here, so the wait is
    // exact.
    auto waited = [&](int seconds, int buildings) {
        DateTime then = now;
        then.Ticks -= seconds * DateTime::TICKS_PER_SECOND;
        return R"({"BiomDatas": [{"Name": "A", "ActiveBuildings": )" + std::to_string(buildings) +
               R"(, "LastGetTime": )" + std::to_string(then.ToBinary()) + "}]}";
    };
    // Waits of 200 s and 100 s lie on either side of the threshold. The 5000 s wait stays dark
    // because the biome has no buildings, and so does a text without any records.
    for (const auto& [record, lit] : {std::pair{waited(200, 1), true}, std::pair{waited(100, 1), false},
                                      std::pair{waited(5000, 0), false}, std::pair{std::string("{}"), false}}) {
        platform::LogCapture log;
        Store(record);
        auto* go = platform::GameObject::Create("IncomeButton");
        // The record is already stored, and the button stays inactive until its mark is assigned,
        // so it has both when it wakes.
        go->SetActive(false);
        auto* alert = platform::GameObject::Create("Alert");
        alert->transform()->SetParent(go->transform(), false);
        go->AddComponent<UiMapIncomeButton>()->alertObject = alert;
        go->SetActive(true);
        Steps(2);
        EXPECT_EQ(alert->activeSelf(), lit) << record;
        platform::DestroyImmediate(go);
    }
}

}  // namespace
