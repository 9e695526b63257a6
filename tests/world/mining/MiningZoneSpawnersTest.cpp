/*
 * Runs zones whose minable things are whole scene objects copied from templates, and checks where
 * they come up, how hits wear them down and how they are replaced. Three kinds take part: one
 * replaces a felled object at once, one refills in portions on real time, and one fills a share of
 * marker points. The controllers are set up before a spawner exists, a spawner has placed its
 * objects by the time it is active, and time passes through engine steps. Tests therefore read a
 * spawner's lists right after a call and step the engine to see delayed effects.
 */
#include <gtest/gtest.h>

#include "economy/DropsFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "player/units/UserUnit.h"
#include "tests/world/MiningTestSupport.h"
#include "tests/world/buildings/FakeConstruction.h"
#include "world/buildings/Building.h"
#include "world/mining/Durability.h"
#include "world/mining/MiningController.h"
#include "world/mining/MiningObject.h"
#include "world/mining/MiningUnit.h"
#include "world/mining/MiningZoneDelayPartSpawner.h"
#include "world/mining/MiningZoneInPointsSpawner.h"
#include "world/mining/MiningZoneSpawner.h"

#include <set>
#include <string>
#include <vector>

namespace {

using platform::Vector3;

class MiningZoneSpawnersTest : public DropsFixture {
protected:
    void SetUp() override {
        DropsFixture::SetUp();
        // Both controllers exist before a spawner wakes, so it finds the one to register with, and
        // what is dropped can be counted through the other.
        auto* level = platform::GameObject::Create("Level");
        ground = level->AddComponent<DropItemController>();
        miningController = level->AddComponent<MiningController>();
        // A tree of two hits that drops wood.
        tree = AddTemplate("Tests/Tree", R"({"name": "Tree", "components": [
            {"type": "Durability", "fields": {"maxDurability": 2}},
            {"type": "MiningObject", "fields": {"thingToSpawn": "Tests/Wood"}}]})");
        // A rock has a durability of 1, so one Mine call fells it and tests can look at the
        // replacement straight away.
        rock = AddTemplate("Tests/Rock", R"({"name": "Rock", "components": [
            {"type": "Durability", "fields": {"maxDurability": 1}},
            {"type": "MiningObject", "fields": {"thingToSpawn": "Tests/Stone"}}]})");
    }

    // A spawner of a type on the given points, awake (it has placed its objects).
    template <class T>
    T* MakeSpawner(std::vector<Vector3> points, std::vector<platform::Template*> prefabs, int count,
                   const char* name = "Spawner") {
        auto* go = platform::GameObject::Create(name);
        // Inactive while the points, templates and count are set. Activation wakes the spawner and
        // it places its objects then, so a field a test changes afterwards affects replacements
        // but not the first placement.
        go->SetActive(false);
        go->AddComponent<mining_test::FixedSpawnPoints>()->points = std::move(points);
        auto* spawner = go->AddComponent<T>();
        spawner->zonePrefabs = std::move(prefabs);
        spawner->count = count;
        go->SetActive(true);
        return spawner;
    }
    UserUnit* MakePlayer(const Vector3& at) {
        auto* go = platform::GameObject::Create("Player");
        go->transform()->SetPosition(at);
        return go->AddComponent<UserUnit>();
    }
    MiningUnit* MakeMiner(const Vector3& at) {
        auto* go = platform::GameObject::Create("Miner");
        go->transform()->SetPosition(at);
        return go->AddComponent<MiningUnit>();
    }
    static Vector3 At(const MiningZoneSpawner::SpawnedObject& entry) {
        return entry.MiningObject->SceneObject()->transform()->position();
    }
    void Seconds(double seconds, double dt = 0.1) {
        // The margin keeps rounding from adding a step: ten sums of 0.1 fall just short of 1 and
        // would start an eleventh. A time between two steps is rounded up, so 2.55 runs 26 steps,
        // or 2.6 seconds.
        for (double t = 0; t < seconds - 1e-9; t += dt)
            engine.Step(dt);
    }

    DropItemController* ground = nullptr;
    MiningController* miningController = nullptr;
    platform::Template* tree = nullptr;
    platform::Template* rock = nullptr;
};

// Points 10 apart, so a player 1 away from one of them is at least 9 from the others.
const std::vector<Vector3> kRow = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}};

// A miner standing by a tree fells it through its mining unit; the tree standing in its place comes up on the
// free point away from the player, not on the one by the player.
TEST_F(MiningZoneSpawnersTest, AWornOutObjectIsReplacedAtOnceAwayFromThePlayer) {
    auto* spawner = MakeSpawner<MiningZoneSpawner>(kRow, {tree}, 3);
    ASSERT_EQ(spawner->CurrentZones().size(), 3u);
    EXPECT_EQ(spawner->ExpectedThings(), (std::unordered_set<ThingConfig*>{wood}));
    EXPECT_EQ(miningController->AllZones().size(), 1u);
    // Which three points were taken is not assumed. With three of four reserved, the loop stops at
    // the free one, index 3 at the latest.
    int free = 0;
    while (spawner->ReservedIndexes().contains(free))
        ++free;
    MakePlayer(kRow[free] + Vector3(1, 0, 0));
    // A copy, because the entry leaves the list when the tree falls while its index and object
    // handle are still needed below.
    const MiningZoneSpawner::SpawnedObject felled = spawner->CurrentZones().front();
    const Vector3 felledAt = At(felled);
    for (const auto& entry : spawner->CurrentZones())
        EXPECT_EQ(entry.MiningObject->SceneObject()->transform()->parent(), spawner->transform());

    MiningUnit* miner = MakeMiner(felledAt + Vector3(0, 0, 1.5f));
    // The trigger call tells the miner of the zone; from then on it strikes by itself as time
    // passes. The 2.6 seconds below hold two strikes, just what the tree's durability of 2 takes.
    miner->OnTriggerEnter(spawner->GetComponent<platform::BoxCollider>());
    int mined = 0;
    auto sub = spawner->OnMined().Subscribe([&](const MiningResult&) { ++mined; });
    Seconds(2.55);
    EXPECT_EQ(mined, 2);
    EXPECT_EQ(static_cast<int>(ground->ObservableThings().size()), 2);
    ASSERT_EQ(spawner->CurrentZones().size(), 3u);
    // The felled tree has to give its point back before the new place is chosen: two points are
    // still taken and the last is next to the player.
    EXPECT_EQ(spawner->CurrentZones().back().PositionIndex, felled.PositionIndex)
        << "the only free point away from the player";
    EXPECT_TRUE(spawner->ReservedIndexes().contains(felled.PositionIndex));
    EXPECT_FALSE(spawner->ReservedIndexes().contains(free));
    engine.Step(0.01);
    EXPECT_EQ(felled.MiningObject.Get(), nullptr) << "the felled tree is gone";
}

TEST_F(MiningZoneSpawnersTest, PointsBoundTheCountAndANearPlayerOnlyDelaysNothing) {
    auto* clamped = MakeSpawner<MiningZoneSpawner>({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {tree}, 5);
    // The count is lowered from 5 to the three points there are, so a spawner does not start with
    // more objects than places.
    EXPECT_EQ(clamped->count, 3);
    EXPECT_EQ(clamped->CurrentZones().size(), 3u);
    // Every point taken: one more goes to the spawner's own position and takes no point.
    clamped->transform()->SetPosition({50, 0, 50});
    EXPECT_TRUE(clamped->SpawnNewOne());
    EXPECT_EQ(clamped->CurrentZones().back().PositionIndex, -1);
    EXPECT_EQ(At(clamped->CurrentZones().back()), Vector3(50, 0, 50));

    // The player stands within the lock radius of every free point: the object still comes, on a free point.
    MakePlayer({5, 0, 0});
    auto* spawner = MakeSpawner<MiningZoneSpawner>({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}, {rock}, 2);
    // Set after the first placement, so it bears on the replacement alone. With every free point
    // refused, the spawner falls back on one of them and not on its own position, which would show
    // as index -1.
    spawner->userSpawnLockRadius = 100;
    MiningUnit* miner = MakeMiner(At(spawner->CurrentZones().front()));
    const MiningResult hit = spawner->Mine(miner, 1, 2);
    ASSERT_TRUE(hit.Successes);
    EXPECT_EQ(hit.ThingConfig, stone);
    ASSERT_EQ(spawner->CurrentZones().size(), 2u);
    EXPECT_GE(spawner->CurrentZones().back().PositionIndex, 0);
    EXPECT_EQ(spawner->ReservedIndexes().size(), 2u);
}

// What an advertisement's bonus takes out of the zone wears the trees in order, the worn ones replaced meanwhile.
TEST_F(MiningZoneSpawnersTest, RemoveCountWearsTheStandingObjectsInOrder) {
    auto* spawner = MakeSpawner<MiningZoneSpawner>(kRow, {tree}, 3);
    int changes = 0;
    auto sub = spawner->OnChange().Subscribe([&](IMiningZone*) { ++changes; });
    // The trees give wood, so asking for stone wears nothing and adds no change to the count
    // below.
    EXPECT_EQ(spawner->RemoveCount(nullptr, stone, 5), 0);
    // Three trees of 2 hold 6 points, and 5 go as 2 + 2 + 1. The last point comes from the third
    // tree and not from a fresh replacement, so new trees wait behind those already standing.
    EXPECT_EQ(spawner->RemoveCount(nullptr, wood, 5), 5);
    EXPECT_EQ(changes, 3) << "one change per tree worn";
    ASSERT_EQ(spawner->CurrentZones().size(), 3u);
    int left = 0;
    for (const auto& entry : spawner->CurrentZones())
        left += entry.MiningObject->SceneObject()->GetComponent<Durability>()->CurrentHealth();
    EXPECT_EQ(left, 1 + 2 + 2) << "the third tree keeps one point, the two new ones are whole";
    EXPECT_EQ(static_cast<int>(ground->ObservableThings().size()), 0) << "nothing is dropped";
}

// With mineInRange one hit fells every object in reach of the point in front of the miner and reports them once;
// the portions then come back on real time, also while the game is paused.
TEST_F(MiningZoneSpawnersTest, TheDelaySpawnerRefillsByPortionsOnRealTime) {
    auto* spawner = MakeSpawner<MiningZoneDelayPartSpawner>({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {rock}, 3);
    spawner->mineInRange = true;
    ASSERT_EQ(spawner->CurrentZones().size(), 3u);
    EXPECT_FALSE(spawner->SpawnNewOne()) << "no free point: nothing is placed";
    // The point in front of the miner is the origin, and the rocks are 0, 1 and 1 away from it,
    // within 1.5. Measured from the miner itself, the rock at z 1 would be 2 away and be missed.
    MiningUnit* miner = MakeMiner({0, 0, -1});  // facing +z: reach is measured from the origin
    int mined = 0;
    auto sub = spawner->OnMined().Subscribe([&](const MiningResult&) { ++mined; });
    const MiningResult hit = spawner->Mine(miner, 2, 1.5f);
    EXPECT_TRUE(hit.Successes);
    // Three rocks times the multiplier of 2, summed in one result and reported by one event.
    EXPECT_EQ(hit.SpawnedCount, 6);
    EXPECT_EQ(mined, 1);
    EXPECT_TRUE(spawner->CurrentZones().empty());
    EXPECT_TRUE(spawner->IsEmpty());

    // Game time stands still from here, so what comes back does so on real time. In steps of 0.1
    // the checks fall at 9.9, 10.2, 19.9 and 20.2 seconds: two rocks return at about 10 and the
    // third at about 20.
    platform::Time::SetTimeScale(0);
    Seconds(9.85);
    EXPECT_EQ(spawner->CurrentZones().size(), 0u);
    Seconds(0.3);
    EXPECT_EQ(spawner->CurrentZones().size(), 2u);
    Seconds(9.7);
    EXPECT_EQ(spawner->CurrentZones().size(), 2u);
    Seconds(0.3);
    EXPECT_EQ(spawner->CurrentZones().size(), 3u);
    // Long enough for two more portions, which must not come as all three points are taken.
    Seconds(20);
    EXPECT_EQ(spawner->CurrentZones().size(), 3u);
    // The scale is set through a static call and would outlast the test, so it is put back.
    platform::Time::SetTimeScale(1);
}

// Markers become points; a share of them stands filled; a locked spawner is minable by the player all the same.
TEST_F(MiningZoneSpawnersTest, ThePointsSpawnerKeepsItsShareAndWaitsForItsBuildings) {
    // Builds a spawner over five markers 3 apart and wakes it once its fields are set. The step at
    // the end gives the markers time to go before a test looks for them.
    auto make = [&](float fillRate, Building* dependent) {
        auto* go = platform::GameObject::Create("Crystals");
        go->SetActive(false);
        auto* spawner = go->AddComponent<MiningZoneInPointsSpawner>();
        spawner->fillRate = fillRate;
        MiningZoneInPointsSpawner::SpawnInfo info;
        for (int i = 0; i < 5; ++i) {
            auto* marker = platform::GameObject::Create("Marker");
            marker->transform()->SetParent(go->transform());
            marker->transform()->SetPosition({static_cast<float>(i) * 3, 0, 0});
            info.Points.emplace_back(marker->transform());
        }
        info.MiningObjectPrefabs = {rock};
        spawner->spawnInfos = {info};
        if (dependent) {
            spawner->dependentBuildings = {dependent};
            spawner->canMineOnlyWithDependent = true;
        }
        go->SetActive(true);
        engine.Step(0.1);
        return spawner;
    };
    // SpawnPoints lists empty points as well, so the occupied ones are counted.
    auto count = [](MiningZoneInPointsSpawner* s) {
        int n = 0;
        for (const auto& point : s->SpawnPoints())
            if (point.CurrentMiningObject) ++n;
        return n;
    };
    EXPECT_EQ(count(make(0.5f, nullptr)), 3) << "the ceiling of 2.5";
    // Rounding up does not turn a rate of 0 into one object: 0 × 5 stays 0, and the zone cannot be
    // mined.
    auto* none = make(0, nullptr);
    EXPECT_EQ(count(none), 0);
    EXPECT_FALSE(none->CanMine());
    EXPECT_EQ(platform::Scene::Find("Marker"), nullptr) << "markers go once read";

    auto* site = platform::GameObject::Create("Site");
    // Both components are added before the site is activated, so the building wakes with its
    // construction beside it.
    site->SetActive(false);
    auto* construction = site->AddComponent<building_test::FakeConstruction>();
    auto* building = site->AddComponent<Building>();
    site->SetActive(true);
    auto* locked = make(0.5f, building);
    // Rocks do stand here, as the Mine call below shows. CanMine and IsEmpty answer for the lock
    // as well, so they cannot be used to tell whether objects are present.
    EXPECT_FALSE(locked->CanMine());
    EXPECT_TRUE(locked->IsEmpty());
    Vector3 at(0);
    // Ends on the last filled point; another filled one would serve as well, since the miner just
    // has to stand by a rock.
    for (const auto& point : locked->SpawnPoints())
        if (point.CurrentMiningObject) at = point.Position;
    const MiningResult hit = locked->Mine(MakeMiner(at), 1, 2);
    EXPECT_TRUE(hit.Successes) << "the player mines it all the same";
    EXPECT_EQ(count(locked), 3) << "replaced at once";
    EXPECT_FALSE(locked->CanMine());
    // No step runs between this and the next check, so the finished building has to open the zone
    // at once.
    construction->Build();
    EXPECT_TRUE(locked->CanMine());
    EXPECT_EQ(locked->ExpectedThings(), (std::unordered_set<ThingConfig*>{stone}));
}

TEST_F(MiningZoneSpawnersTest, ASpawnerWithNoPointsOrNoTemplatesIsLoggedAndPlacesNothing) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        std::vector<platform::Template*> prefabs;
        const char* message;
    };
    const Case cases[] = {{"Bare", {}, {tree}, "Spawner Bare has no spawn points"},
                          {"Empty", kRow, {}, "Spawner Empty has no templates"}};
    for (const Case& c : cases) {
        for (int kind = 0; kind < 2; ++kind) {
            // Opened before the spawner is made, because the message is written while it wakes.
            platform::LogCapture logs;
            MiningZoneSpawner* spawner = kind == 0
                                             ? MakeSpawner<MiningZoneSpawner>(c.points, c.prefabs, 3, c.name)
                                             : MakeSpawner<MiningZoneDelayPartSpawner>(c.points, c.prefabs, 3, c.name);
            EXPECT_TRUE(logs.Contains(c.message)) << c.name << " " << kind;
            EXPECT_TRUE(spawner->CurrentZones().empty());
            EXPECT_FALSE(spawner->CanMine());
            EXPECT_FALSE(spawner->Mine(MakeMiner(Vector3(0)), 1, 2).Successes);
            // Longer than the delay spawner's wait of about ten seconds, so a refill attempted
            // after the failed start would show.
            Seconds(11);
            EXPECT_TRUE(spawner->CurrentZones().empty());
        }
    }
    // A template without a mining object: logged, its copy removed, the entry dropped at the next check.
    platform::LogCapture logs;
    platform::Template* plain = AddTemplate("Tests/Plain", R"({"name": "Stump"})");
    auto* spawner = MakeSpawner<MiningZoneSpawner>(kRow, {plain}, 2);
    EXPECT_TRUE(logs.Contains("has no mining object"));
    engine.Step(0.1);
    EXPECT_EQ(platform::Scene::Find("Stump"), nullptr);
    EXPECT_FALSE(spawner->Mine(MakeMiner(Vector3(0)), 1, 2).Successes);
}

}  // namespace
