/*
 * Builds pits out of layered blocks and checks how they are generated, mined, regrown, recorded
 * and set up wrongly. A test makes a pit through the fixture, runs a frame so that it starts, then
 * drives it directly with hits, trigger callbacks or regrowth calls. Results are read back from
 * the pit's blocks and counts, the shared drop controller and the save record. Blocks are 1 tall,
 * so layer n is centred n + 0.5 below its point.
 */
#include <gtest/gtest.h>

#include "frame/save/GameSaveData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "tests/world/MiningTestSupport.h"
#include "world/mining/MiningUnit.h"
#include "world/mining/VerticalMiningZoneSolid.h"

namespace {

using mining_test::Grid;
using platform::Vector3;

class VerticalMiningZoneSolidTest : public testing::Test, public mining_test::MiningFixture {
protected:
    // A pit, awake but not started: the next frame starts it.
    VerticalMiningZoneSolid* MakePit(std::vector<Vector3> points, std::vector<LevelGenerationData> layers,
                                     const char* name = "Pit") {
        auto* go = platform::GameObject::Create(name);
        // The object stays inactive while it is put together, so the pit wakes with its spawn
        // points and layers in place; on an active object it would wake with an empty layer list.
        go->SetActive(false);
        go->AddComponent<mining_test::FixedSpawnPoints>()->points = std::move(points);
        auto* pit = go->AddComponent<VerticalMiningZoneSolid>();
        pit->levelsGenerationDatas = std::move(layers);
        go->SetActive(true);
        return pit;
    }
    // A first argument of 1 fills a layer at all its points, so n layers over p points give
    // exactly n * p blocks and the counts in the tests don't depend on random draws.
    std::vector<LevelGenerationData> FullLayers(int n) {
        return std::vector<LevelGenerationData>(static_cast<size_t>(n), Layer(1, {{&wood, 1}}));
    }
    MiningUnit* MakeUnit(const Vector3& position) {
        auto* go = platform::GameObject::Create("Miner");
        go->transform()->SetPosition(position);
        return go->AddComponent<MiningUnit>();
    }
};

TEST_F(VerticalMiningZoneSolidTest, BlocksHangBelowThePointsEachFromOneAboveWithItsOwnBox) {
    // The top layer is asked for at about half the points and the lower one at all of them, yet a
    // lower block is expected just where the top has one: gaps pass down the column.
    VerticalMiningZoneSolid* pit = MakePit(Grid(10, 10), {Layer(0.5f, {{&wood, 1}}), Layer(1, {{&stone, 1}})});
    Frames(1);
    int filled = 0;
    for (int i = 0; i < 100; ++i) {
        const auto& top = pit->Blocks()[0][i];
        const auto& below = pit->Blocks()[1][i];
        EXPECT_EQ(below.Thing != nullptr, top.Thing != nullptr) << "point " << i;
        if (!top.Thing) continue;
        ++filled;
        const Vector3 point = pit->SpawnPoints()[i];
        EXPECT_EQ(top.Thing->Position(), point - Vector3(0, 0.5f, 0));
        EXPECT_EQ(below.Thing->Position(), point - Vector3(0, 1.5f, 0));
        ASSERT_NE(below.CollisionObject, nullptr);
        EXPECT_EQ(below.CollisionObject->transform()->position(), below.Position);
        EXPECT_EQ(below.CollisionObject->transform()->parent(), pit->transform());
    }
    EXPECT_GT(filled, 20);
    EXPECT_LT(filled, 80);
    EXPECT_EQ(pit->FilledCount(), 2 * filled);
}

// Layer 0 is mined out before layer 1 opens, even when a layer-1 block is nearer; reach is strict and in 3D.
TEST_F(VerticalMiningZoneSolidTest, OnlyTheTopmostLayerWithABlockIsMined) {
    UseSaves();
    VerticalMiningZoneSolid* pit = MakePit(Grid(3, 1), FullLayers(2));
    Frames(1);
    MiningUnit* unit = MakeUnit({0.5f, -1.5f, 0.5f});  // at the centre of the layer-1 block of point 0
    // Reach 3 takes in the whole top layer: its blocks are 1, about 1.41 and about 2.24 away from
    // the unit, while the layer-1 block is at distance 0. Three hits empty layer 0, and the y of
    // -0.5 shows that the nearer block was passed over.
    for (int hit = 0; hit < 3; ++hit) {
        const MiningResult result = pit->Mine(unit, 1, 3);
        ASSERT_TRUE(result.Successes) << "hit " << hit;
        EXPECT_FLOAT_EQ(result.BlockPosition.y, -0.5f) << "hit " << hit;
    }
    EXPECT_EQ(pit->OpenLayer(), 1);
    EXPECT_FLOAT_EQ(pit->Mine(unit, 1, 3).BlockPosition.y, -1.5f);
    EXPECT_TRUE(IsMarkedForSave("Pit"));

    // Point 1's layer-1 block is at (1.5, -1.5, 0.5): exactly 2 away from (1.5, -1.5, 2.5).
    EXPECT_FALSE(pit->GetNearest({1.5f, -1.5f, 2.5f}, 2).Successes);
    const NearestBlock near = pit->GetNearest({1.5f, -1.5f, 2.49f}, 2);
    ASSERT_TRUE(near.Successes);
    EXPECT_EQ(near.BlockPosition, Vector3(1.5f, -1.5f, 0.5f));
    EXPECT_FLOAT_EQ(near.BlockSize, 1);
}

// A pit or a zone that stands ahead of the level's systems in its scene wakes before the drop controller is active:
// its mined things still go to it.
TEST_F(VerticalMiningZoneSolidTest, ZonesWokenBeforeTheDropControllerStillHandItTheirDrops) {
    dropItemController->gameObject()->SetActive(false);
    VerticalMiningZoneSolid* pit = MakePit({{0.5f, 0, 0.5f}}, FullLayers(1));
    MiningZoneSolid* zone = MakeZone({{5.5f, 0, 0.5f}}, {Layer(1, {{&stone, 1}})});
    // The controller becomes active after both zones have woken but before their first frame, so a
    // reference looked up just once on waking would have missed it.
    dropItemController->gameObject()->SetActive(true);
    Frames(1);
    ASSERT_TRUE(pit->Mine(MakeUnit({0.5f, 0, 0.5f}), 1, 3).Successes);
    ASSERT_TRUE(zone->Mine(MakeUnit({5.5f, 0, 0.5f}), 1, 3).Successes);
    const auto& dropped = dropItemController->ObservableThings();
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_EQ(dropped[0].Thing->Config(), &wood);
    EXPECT_EQ(dropped[1].Thing->Config(), &stone);
}

TEST_F(VerticalMiningZoneSolidTest, MinedThingDropsAboveItsOwnBlockAndTheBoxGoes) {
    VerticalMiningZoneSolid* pit = MakePit({{0.5f, 0, 0.5f}}, FullLayers(3));
    pit->dropRadius = 0;
    Frames(1);
    // The unit is at the centre of the layer-2 block. The layer-0 block is 2 above it, within the
    // reach of 3, so the next two hits clear layers 0 and 1.
    MiningUnit* unit = MakeUnit({0.5f, -2.5f, 0.5f});
    pit->Mine(unit, 1, 3);
    pit->Mine(unit, 1, 3);
    Frames(4);
    const auto box = pit->Blocks()[2][0].CollisionObject;
    ASSERT_NE(box, nullptr);
    const MiningResult result = pit->Mine(unit, 3, 3);
    ASSERT_TRUE(result.Successes);
    // The hit asks for 3 things, but the one mined block counts once here; the two extra copies
    // show up in the drop list below.
    EXPECT_EQ(result.SpawnedCount, 1);
    Frames(4);  // the things land
    EXPECT_EQ(box, nullptr);
    EXPECT_FALSE(pit->CanMine());
    const auto& dropped = dropItemController->ObservableThings();
    ASSERT_EQ(dropped.size(), 5u);                // two single hits, then one with two copies
    const float heights[] = {0, -1, -2, -2, -2};  // each block's own height + 0.5
    for (size_t i = 0; i < dropped.size(); ++i)
        EXPECT_NEAR(dropped[i].Thing->Position().y, heights[i], 1e-4f) << "drop " << i;
    EXPECT_FALSE(pit->Mine(unit, 1, 3).Successes);
}

struct VerticalRegrowthCase {
    const char* name;
    int layers;
    int points;
    int filled;  // blocks left before the check
    bool due;
    int grown;  // blocks placed by the regrowth
};

class PitRegrowth : public VerticalMiningZoneSolidTest, public testing::WithParamInterface<VerticalRegrowthCase> {};

// Edge 0.5 and a share of 50 %: due at half the slots or fewer, the budget truncated.
TEST_P(PitRegrowth, DueAtTheEdgeAndPlacesTheShare) {
    const VerticalRegrowthCase c = GetParam();
    VerticalMiningZoneSolid* pit = MakePit(Grid(c.points, 1), FullLayers(c.layers));
    Frames(1);
    ASSERT_EQ(pit->RemoveCount(nullptr, &wood, c.layers * c.points - c.filled), c.layers * c.points - c.filled);
    pit->CheckRespawn();
    EXPECT_EQ(pit->FilledCount(), c.filled + (c.due ? c.grown : 0));
}

// With 4 x 5 = 20 slots the edge is 10: 10 blocks are due, 11 aren't. With 3 x 7 = 21 slots both
// the edge and the budget are 10.5, and the budget truncates to 10; from 10 blocks the pit
// therefore ends at 20, one slot short of full.
INSTANTIATE_TEST_SUITE_P(Table, PitRegrowth,
                         testing::Values(VerticalRegrowthCase{"HalfFilled", 4, 5, 10, true, 10},
                                         VerticalRegrowthCase{"AboveHalf", 4, 5, 11, false, 0},
                                         VerticalRegrowthCase{"EmptyWithTheShareTruncated", 3, 7, 0, true, 10},
                                         VerticalRegrowthCase{"BelowAnOddHalf", 3, 7, 10, true, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VerticalMiningZoneSolidTest, RegrowthFillsTheDeepestLayersFirst) {
    VerticalMiningZoneSolid* pit = MakePit(Grid(7, 1), FullLayers(3));
    Frames(1);
    pit->DestroyAllBlocks();
    pit->Respawn();
    // 21 slots give a budget of 10: 7 blocks fill the bottom layer, 3 go to the middle one and
    // none is left for the top.
    EXPECT_EQ(pit->BlocksCount(), (std::vector<int>{0, 3, 7}));
    EXPECT_EQ(pit->OpenLayer(), 1);  // mining goes on where the blocks are
}

TEST_F(VerticalMiningZoneSolidTest, RegrowsOnlyAfterTheLastMinerLeaves) {
    UseSaves();
    VerticalMiningZoneSolid* pit = MakePit(Grid(4, 1), FullLayers(2));
    pit->autoRespawn = true;
    Frames(1);
    MiningUnit* first = MakeUnit({0, 0, 0});
    MiningUnit* second = MakeUnit({0, 0, 0});
    auto* firstCollider = first->gameObject()->AddComponent<platform::BoxCollider>();
    auto* secondCollider = second->gameObject()->AddComponent<platform::BoxCollider>();
    pit->OnTriggerEnter(firstCollider);
    pit->OnTriggerEnter(secondCollider);
    // The pit is emptied with both miners inside, so the first exit must not start a regrowth. The
    // second does, and its budget, 4 of 8 slots, fills just the bottom layer.
    pit->DestroyAllBlocks();
    pit->OnTriggerExit(firstCollider);
    EXPECT_EQ(pit->FilledCount(), 0);
    pit->OnTriggerExit(secondCollider);
    EXPECT_EQ(pit->BlocksCount(), (std::vector<int>{0, 4}));
    EXPECT_TRUE(IsMarkedForSave("Pit"));
}

TEST_F(VerticalMiningZoneSolidTest, TriggerReachesFromTheBottomLayerToOneAboveThePoints) {
    VerticalMiningZoneSolid* pit = MakePit(Grid(3, 2), FullLayers(4));
    Frames(1);
    auto* trigger = pit->GetComponent<platform::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    // Four layers reach down to y = -4 and the box ends at y = 1, so it is 5 tall and centred at
    // -1.5. Along x it runs from -2 to 4.5, which is 2.5 before the first point and 2 past the
    // last; z has the same margins, from -2 to 3.5.
    EXPECT_EQ(trigger->center(), Vector3(1.25f, -1.5f, 0.75f));
    EXPECT_EQ(trigger->size(), Vector3(6.5f, 5, 5.5f));
}

// The pit writes one count per point and generates anew instead of reading its record back.
TEST_F(VerticalMiningZoneSolidTest, RecordCountsBlocksPerPointAndIsNotRestored) {
    GameSaveData& save = UseSaves();
    VerticalMiningZoneSolid* pit = MakePit(Grid(3, 1), FullLayers(2));
    Frames(1);
    // With a reach of 1 the hit takes point 0's top block, 0.5 away; point 1's is about 1.12 away
    // and stays.
    pit->Mine(MakeUnit({0.5f, 0, 0.5f}), 1, 1);
    pit->UpdateSavableData();
    auto record = save.MiningZonesSolid->Find("Pit");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Indexes, (std::vector<uint8_t>{1, 2, 2}));
    platform::Destroy(pit->gameObject());
    Frames(1);

    // The name is the same, so the record of 5 blocks would match this pit too; 6 filled slots
    // show it was not used.
    VerticalMiningZoneSolid* again = MakePit(Grid(3, 1), FullLayers(2));
    Frames(1);
    EXPECT_EQ(again->FilledCount(), 6);
}

TEST_F(VerticalMiningZoneSolidTest, BadSetupIsLoggedAndThePitStaysInert) {
    platform::LogCapture log;
    VerticalMiningZoneSolid* pit = MakePit(Grid(3, 1), {});
    Frames(1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Pit Pit has no layers"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "stairs prefab or position not installed"));
    EXPECT_FALSE(pit->CanMine());
    EXPECT_FALSE(pit->Mine(MakeUnit({0.5f, 0, 0.5f}), 1, 2).Successes);
    EXPECT_EQ(pit->PlacedStairs(), nullptr);
    EXPECT_EQ(pit->GetBotsAnchorPosition(), pit->transform()->position());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Didn't set bots anchor position for Pit"));
}

}  // namespace
