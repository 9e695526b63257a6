/*
 * Builds small mining zones on known points and checks what generating, mining, paying out,
 * regrowing and saving do to their blocks, column boxes and counters. The usual test sets fill
 * rates of 0 or 1 so that random draws have a known result, makes a zone, runs one frame in which
 * it loads a record or generates, then acts and compares slots, counters, events and dropped
 * things. Saves are keyed by zone name, and "Zone" stands for a zone made without a name of its
 * own. A record has to be in the save before that first frame.
 */
#include <gtest/gtest.h>

#include "frame/save/GameSaveData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "tests/world/MiningTestSupport.h"
#include "world/mining/MiningController.h"
#include "world/mining/MiningUnit.h"

namespace {

using mining_test::Grid;
using platform::Vector3;
using Structure = MiningZoneSolid::StructureType;

// The mining world is a second base beside testing::Test, so the parameterised fixtures below can
// combine it with TestWithParam, which already brings its own testing::Test.
class MiningZoneSolidTest : public testing::Test, public mining_test::MiningFixture {
protected:
    // Mining measures its reach from this position, so tests decide by it which blocks are near.
    // The unit gets no collider here; the test that works with the zone's trigger adds one itself.
    MiningUnit* MakeUnit(const Vector3& position) {
        auto* go = platform::GameObject::Create("Miner");
        go->transform()->SetPosition(position);
        return go->AddComponent<MiningUnit>();
    }
    // Counts the filled slots themselves, as an independent check on the number per layer that
    // BlocksCount reports.
    static int LayerBlocks(const MiningZoneSolid* zone, int layer) {
        int n = 0;
        for (const auto& block : zone->Blocks()[layer])
            n += block.Thing ? 1 : 0;
        return n;
    }
};

// The second layer has fill rate 1 over a half-filled first one, so a gap in it can come only from
// a missing block below and not from its own draw.
TEST_F(MiningZoneSolidTest, ColumnsStandOnlyOnBlocksAndEachColumnHasOneBox) {
    MiningZoneSolid* zone = MakeZone(Grid(10, 10), {Layer(0.5f, {{&wood, 1}}), Layer(1, {{&stone, 1}})});
    Frames(1);
    ASSERT_TRUE(zone->HasBlocks());
    const auto& blocks = zone->Blocks();
    int filled = 0;
    for (int i = 0; i < 100; ++i) {
        const bool bottom = blocks[0][i].Thing != nullptr;
        filled += bottom ? 1 : 0;
        EXPECT_EQ(blocks[1][i].Thing != nullptr, bottom) << "point " << i;
        EXPECT_EQ(zone->Collisions()[i] != nullptr, bottom) << "point " << i;
        if (bottom) {
            EXPECT_EQ(blocks[0][i].Thing->Config(), &wood);
            // Block centres lie half a unit up in their layer: layer 1 is at 1 + 0.5 = 1.5 above
            // the point. The column's single box stays at the bottom block's 0.5, however high the
            // column is.
            EXPECT_EQ(blocks[1][i].Thing->Position(), zone->SpawnPoints()[i] + Vector3(0, 1.5f, 0));
            EXPECT_EQ(zone->Collisions()[i]->transform()->position(), zone->SpawnPoints()[i] + Vector3(0, 0.5f, 0));
            EXPECT_EQ(zone->Collisions()[i]->transform()->parent(), zone->transform());
        }
    }
    // For 100 independent draws at 0.5 the expected count is 50 with a deviation of 5, so both
    // bounds lie six deviations out and chance will practically not break them.
    EXPECT_GT(filled, 20);
    EXPECT_LT(filled, 80);
    EXPECT_EQ(zone->BlocksCount()[0], filled);
    EXPECT_EQ(zone->BlocksCount()[1], filled);
    EXPECT_TRUE(zone->CanMine());
    // The set holds kinds, one entry for wood and one for stone, not one per block.
    EXPECT_EQ(zone->ExpectedThings().size(), 2u);
}

// Generating again keeps the box of a column that has blocks again, takes away the others and leaves none behind.
class MiningZoneRegenerate : public MiningZoneSolidTest, public testing::WithParamInterface<Structure> {};

TEST_P(MiningZoneRegenerate, EachColumnThatNeedsABoxHasExactlyOne) {
    const Structure type = GetParam();
    MiningZoneSolid* zone = MakeZone(Grid(10, 10), {Layer(0.5f, {{&wood, 1}}), Layer(0.5f, {{&stone, 1}})}, type);
    Frames(1);
    std::vector<platform::GameObject*> before(zone->Collisions().size());
    int kept = 0;
    // With both fill rates at a half, points gain and lose blocks from round to round, so each
    // round meets boxes to keep, to add and to take away.
    for (int round = 0; round < 3; ++round) {
        // Remembered before Generate, because only the object's identity tells a kept box from a
        // new one at the same spot.
        for (size_t i = 0; i < before.size(); ++i)
            before[i] = zone->Collisions()[i].Get();
        zone->Generate();
        const auto& blocks = zone->Blocks();
        int boxes = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            // A column stands on its bottom block, so layer 0 decides alone. Random layers fill
            // independently, so a point with just an upper block needs a box too.
            const bool needed =
                type == Structure::Columns ? blocks[0][i].Thing != nullptr : blocks[0][i].Thing || blocks[1][i].Thing;
            platform::GameObject* box = zone->Collisions()[i].Get();
            ASSERT_EQ(box != nullptr, needed) << "round " << round << " point " << i;
            if (!box) continue;
            ++boxes;
            kept += box == before[i] ? 1 : 0;
            EXPECT_TRUE(box->activeInHierarchy());
            EXPECT_EQ(box->transform()->parent(), zone->transform());
            EXPECT_EQ(box->transform()->position(), zone->SpawnPoints()[i] + Vector3(0, 0.5f, 0));
        }
        // Looks among the zone's children, since a box dropped from Collisions but left in the
        // scene would not show up above. No frame runs after Generate, so a box that lost its
        // blocks must have left the zone by now.
        int attached = 0;
        for (platform::Transform* child : zone->transform()->children())
            attached += child->gameObject()->Name().starts_with("BlockCollide") ? 1 : 0;
        EXPECT_EQ(attached, boxes) << "round " << round;
    }
    // In a column zone a point is filled in two successive draws with chance 0.5 × 0.5, about 25
    // of 100 points a round, so three rounds without one kept box mean that boxes are being
    // replaced.
    EXPECT_GT(kept, 0);
}

INSTANTIATE_TEST_SUITE_P(Structures, MiningZoneRegenerate, testing::Values(Structure::Columns, Structure::Random),
                         [](const auto& info) { return info.param == Structure::Columns ? "Columns" : "Random"; });

// One point with three full layers gives a single column of wood, wood and stone from the bottom
// up. The unit is 1 away on the ground, within the reach of 2, so each call can take the current
// top.
TEST_F(MiningZoneSolidTest, ColumnIsMinedTopDownAndItsBoxGoesWithTheBottomBlock) {
    UseSaves();
    MiningZoneSolid* zone =
        MakeZone({{0.5f, 0, 0.5f}}, {Layer(1, {{&wood, 1}}), Layer(1, {{&wood, 1}}), Layer(1, {{&stone, 1}})});
    zone->dropRadius = 0.5f;
    int changes = 0, mined = 0;
    // Events count only when they carry this zone, which checks the sender along with the number
    // of changes.
    auto changeSub = zone->OnChange().Subscribe([&](IMiningZone* z) { changes += z == zone ? 1 : 0; });
    auto minedSub = zone->OnMined().Subscribe([&](const MiningResult&) { ++mined; });
    Frames(1);
    MiningUnit* unit = MakeUnit({1.5f, 0, 0.5f});

    // Centres of layers 2, 1 and 0. Hit h empties layer 2 - h: hit 0 takes the stone at 2.5 and
    // brings BlocksCount()[2] to 0.
    const float expectedHeights[] = {2.5f, 1.5f, 0.5f};
    for (int hit = 0; hit < 3; ++hit) {
        // Asked before each hit, so the box is seen to outlast both upper blocks; the check after
        // the loop shows it went with the third.
        EXPECT_NE(zone->Collisions()[0], nullptr) << "hit " << hit;
        MiningResult result = zone->Mine(unit, 1, 2);
        ASSERT_TRUE(result.Successes);
        EXPECT_EQ(result.SpawnedCount, 1);
        EXPECT_FLOAT_EQ(result.BlockPosition.y, expectedHeights[hit]);
        EXPECT_EQ(result.ThingConfig, hit == 0 ? &stone : &wood);
        EXPECT_EQ(zone->BlocksCount()[2 - hit], 0);
    }
    EXPECT_EQ(zone->Collisions()[0], nullptr);
    EXPECT_FALSE(zone->CanMine());
    EXPECT_TRUE(IsMarkedForSave("Zone"));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(mined, 3);

    const auto& dropped = dropItemController->ObservableThings();
    ASSERT_EQ(dropped.size(), 3u);
    // Taken before the frames move the clock on, as the pick-up lock of half a second counts from
    // the moment of mining.
    const float now = platform::Time::time();
    Frames(4);  // the things land
    for (const auto& drop : dropped) {
        EXPECT_FLOAT_EQ(drop.PickUpLockTime, now + 0.5f);
        const Vector3 landed = drop.Thing->Position();
        EXPECT_NEAR(landed.y, 0.5f, 1e-4f);  // zone height + 0.5
        // dropRadius bounds each axis on its own: 0.5 around the point's 0.5 gives 0 to 1, with a
        // small margin for rounding.
        EXPECT_LE(std::abs(landed.x - 0.5f), 0.5f + 1e-4f);
        EXPECT_LE(std::abs(landed.z - 0.5f), 0.5f + 1e-4f);
    }
    EXPECT_FALSE(zone->Mine(unit, 1, 2).Successes);
    EXPECT_EQ(dropped.size(), 3u);
}

TEST_F(MiningZoneSolidTest, HorizontalReachIsInclusiveWhateverTheHeight) {
    MiningZoneSolid* near = MakeZone({{2, 0, 0}}, {Layer(1, {{&wood, 1}})}, Structure::Columns, "Near");
    MiningZoneSolid* far = MakeZone({{2.01f, 0, 0}}, {Layer(1, {{&wood, 1}})}, Structure::Columns, "Far");
    Frames(1);
    // The block's centre is 49.5 lower than the asking position and exactly 2 away on the ground.
    // Reach looks at the ground distance alone and includes its limit.
    NearestBlock found = near->GetNearest({0, 50, 0}, 2);  // 2.0 away, far above
    EXPECT_TRUE(found.Successes);
    EXPECT_EQ(found.BlockPosition, Vector3(2, 0.5f, 0));
    EXPECT_EQ(found.ThingConfig, &wood);
    EXPECT_FLOAT_EQ(found.BlockSize, 1);
    EXPECT_FALSE(far->GetNearest({0, 50, 0}, 2).Successes);
    // Asked from the block's own height, so the refusal comes from 2.01 being more than 2 and not
    // from the height.
    EXPECT_FALSE(far->GetNearest({0, 0.5f, 0}, 2).Successes);
}

TEST_F(MiningZoneSolidTest, TiesGoToTheLowerPointThenTheLowerLayer) {
    MiningZoneSolid* columns = MakeZone({{1, 0, 0}, {-1, 0, 0}}, {Layer(1, {{&wood, 1}})});
    MiningZoneSolid* random =
        MakeZone({{5, 0, 0}}, {Layer(1, {{&wood, 1}}), Layer(1, {{&stone, 1}})}, Structure::Random, "Random");
    Frames(1);
    // Both points are 1 away, at x 1 and x -1, and the first in the list wins, so the order of the
    // spawn points settles the tie.
    EXPECT_EQ(columns->GetNearestIndex({0, 0.5f, 0}, 2).Index, 0);
    // Centres at heights 0.5 and 1.5 are equally far from height 1.
    const auto tie = random->GetNearestIndex({5, 1, 1}, 2);
    // Height does not limit the reach but it does rank the blocks. From height 1 both centres are
    // 0.5 off and the lower layer wins; from 1.2 they are 0.7 and 0.3 off, which picks layer 1.
    EXPECT_EQ(tie.Layer, 0);
    EXPECT_EQ(random->GetNearestIndex({5, 1.2f, 1}, 2).Layer, 1);
}

TEST_F(MiningZoneSolidTest, RandomZoneMinesTheNearestBlockAndKeepsTheBoxWhileAnyLayerStands) {
    MiningZoneSolid* zone = MakeZone({{0, 0, 0}}, {Layer(1, {{&wood, 1}}), Layer(1, {{&stone, 1}})}, Structure::Random);
    Frames(1);
    MiningUnit* unit = MakeUnit({1, 0, 0});
    // From height 0 the wood's centre at 0.5 beats the stone's at 1.5. A random zone does not ask
    // for a block to be on top, so the stone stays above an emptied slot.
    EXPECT_EQ(zone->Mine(unit, 1, 2).ThingConfig, &wood);  // the bottom one is nearer
    EXPECT_NE(zone->Collisions()[0], nullptr);
    // A false CanMine therefore does not mean that the zone is empty: the next Mine still
    // succeeds.
    EXPECT_FALSE(zone->CanMine());  // layer 0 alone decides
    EXPECT_EQ(zone->Mine(unit, 1, 2).ThingConfig, &stone);
    EXPECT_EQ(zone->Collisions()[0], nullptr);
}

TEST_F(MiningZoneSolidTest, MultiplierDropsCopiesAtTheirOwnSpotsAndReportsOne) {
    MiningZoneSolid* zone = MakeZone({{0.5f, 0, 0.5f}}, {Layer(1, {{&wood, 1}})});
    Frames(1);
    // The second argument turns one block into three things, while SpawnedCount stays at 1, so it
    // cannot be read as the number of things on the ground.
    MiningResult result = zone->Mine(MakeUnit({1, 0, 1}), 3, 2);
    EXPECT_EQ(result.SpawnedCount, 1);
    const auto& dropped = dropItemController->ObservableThings();
    ASSERT_EQ(dropped.size(), 3u);
    EXPECT_EQ(dropped[1].Thing->Position(), Vector3(0.5f, 0.5f, 0.5f));  // copies start where the block stood
    const float now = platform::Time::time();
    Frames(4);
    for (size_t i = 0; i < dropped.size(); ++i) {
        EXPECT_EQ(dropped[i].Thing->Config(), &wood);
        EXPECT_FLOAT_EQ(dropped[i].PickUpLockTime, now + 0.5f);
        const Vector3 landed = dropped[i].Thing->Position();
        // dropRadius keeps its default here, and a landing spot may lie up to 1 from the point on
        // each axis.
        EXPECT_LE(std::abs(landed.x - 0.5f), 1.0f + 1e-4f);
        EXPECT_LE(std::abs(landed.z - 0.5f), 1.0f + 1e-4f);
        // Compares each pair once: the copies must be separate objects and must not land on one
        // spot.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(dropped[i].Thing, dropped[j].Thing);
            EXPECT_NE(landed, dropped[j].Thing->Position());
        }
    }
}

// Blocks paid out by other means come out of the zone as mining would take them, nearest to the unit first and
// only from what mining could reach (a column's top), without dropping anything.
TEST_F(MiningZoneSolidTest, RemoveCountTakesBlocksOfTheKindAsMiningWouldWithoutDrops) {
    // The numbers start from four wood under four stones. Three stones asked leave {4, 1}, seven
    // asked stop at the four there are, and wood in columns gives 0 because a stone covers each
    // one.
    struct Case {
        const char* name;
        Structure structure;
        bool stoneKind;  // else wood, the bottom layer under the stones
        int asked;
        int removed;
        std::vector<int> counts;  // blocks left per layer
    };
    const std::vector<Case> cases = {
        {"top blocks, nearest first", Structure::Columns, true, 3, 3, {4, 1}},
        {"no more than the zone holds", Structure::Columns, true, 7, 4, {4, 0}},
        {"a column's lower blocks wait for its top", Structure::Columns, false, 2, 0, {4, 4}},
        {"random zones give any block", Structure::Random, false, 2, 2, {2, 4}},
        {"nothing asked", Structure::Columns, true, 0, 0, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use the save name "Zone", so marks are cleared first: one left by an earlier
        // case would fail the cases that remove nothing.
        UseSaves().WaitedSavers.Clear();
        MiningZoneSolid* zone = MakeZone(Grid(2, 2), {Layer(1, {{&wood, 1}}), Layer(1, {{&stone, 1}})}, c.structure);
        int changes = 0;
        // Subscribed before the first frame, so an event raised by generating would be counted too
        // and fail the cases that expect none.
        auto sub = zone->OnChange().Subscribe([&](IMiningZone*) { ++changes; });
        Frames(1);
        const size_t droppedBefore = dropItemController->ObservableThings().size();
        EXPECT_EQ(zone->RemoveCount(MakeUnit({0, 0, 0}), c.stoneKind ? &stone : &wood, c.asked), c.removed);
        // The counters and the slots are compared separately, since a removal has to update both.
        EXPECT_EQ(zone->BlocksCount(), c.counts);
        EXPECT_EQ(LayerBlocks(zone, 0), c.counts[0]);
        EXPECT_EQ(LayerBlocks(zone, 1), c.counts[1]);
        EXPECT_EQ(dropItemController->ObservableThings().size(), droppedBefore);
        // One call raises one event however many blocks it takes, and none when it takes nothing;
        // the save mark follows the same rule.
        EXPECT_EQ(changes, c.removed > 0 ? 1 : 0);
        EXPECT_EQ(IsMarkedForSave("Zone"), c.removed > 0);
        // Only the first case removes three. Point 3 is the far corner of the 2 × 2 grid, so
        // nearest first has to leave its stone for last.
        if (c.removed == 3) {
            // The one left is the column farthest from the unit at the origin.
            EXPECT_NE(zone->Blocks()[1][3].Thing, nullptr);
        }
        // The next case makes a zone of the same name, and zones that share a name refuse to load,
        // so this one goes and a frame passes first.
        zone->gameObject()->SetActive(false);
        platform::Destroy(zone->gameObject());
        Frames(1);
    }
}

TEST_F(MiningZoneSolidTest, RemoveCountOfTheLastBlocksTakesTheColumnsBoxes) {
    MiningZoneSolid* zone = MakeZone(Grid(2, 1), {Layer(1, {{&wood, 1}})});
    Frames(1);
    ASSERT_NE(zone->Collisions()[0], nullptr);
    // A null unit is accepted: there is no position to order by, but the blocks are still taken.
    // Later calls give 0, one because the zone is empty and one because no kind is named.
    EXPECT_EQ(zone->RemoveCount(nullptr, &wood, 2), 2);
    EXPECT_EQ(zone->Collisions()[0], nullptr);
    EXPECT_EQ(zone->Collisions()[1], nullptr);
    EXPECT_FALSE(zone->CanMine());
    EXPECT_EQ(zone->RemoveCount(nullptr, &wood, 2), 0);
    EXPECT_EQ(zone->RemoveCount(nullptr, nullptr, 2), 0);
}

TEST_F(MiningZoneSolidTest, TriggerEnclosesOriginAndPointsTwoUnitsWide) {
    MiningZoneSolid* zone = MakeZone({{2, 0, 1}, {6, 0, 3}}, {Layer(1, {{&wood, 1}})});
    Frames(1);
    auto* trigger = zone->GetComponent<platform::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    // With the origin included the points span 0 to 6 on x and 0 to 3 on z, so the centre is (3,
    // 0, 1.5). Two units on every side give 6 + 4 = 10, 0 + 4 = 4 and 3 + 4 = 7.
    EXPECT_EQ(trigger->center(), Vector3(3, 0, 1.5f));
    EXPECT_EQ(trigger->size(), Vector3(10, 4, 7));
}

TEST_F(MiningZoneSolidTest, ZoneWithoutPointsHoldsNothingAndHasNoTrigger) {
    auto* go = platform::GameObject::Create("Zone");
    // Inactive while it is put together, so that the zone wakes with its point provider and its
    // levels in place.
    go->SetActive(false);
    go->AddComponent<mining_test::FixedSpawnPoints>()->hasList = false;
    auto* zone = go->AddComponent<MiningZoneSolid>();
    zone->levelsGenerationDatas = {Layer(1, {{&wood, 1}})};
    go->SetActive(true);
    Frames(1);
    EXPECT_FALSE(zone->CanMine());
    EXPECT_FALSE(zone->GetNearest({0, 0, 0}, 100).Successes);
    EXPECT_EQ(zone->GetComponent<platform::BoxCollider>(), nullptr);
    // One group exists even without points, and it is empty, as the NoPoints row below shows. Code
    // that picks a group can count on finding one.
    EXPECT_EQ(zone->GroupIndexes().size(), 1u);
}

TEST_F(MiningZoneSolidTest, BlockCreationFailsOutsideTheGridOnFilledSlotsAndWithoutKinds) {
    // Layer 0 can draw wood but generates nothing at fill rate 0, and layer 1 has nothing to draw.
    // CreateBlockAt takes {layer, point} and does not ask the fill rate, so {0, 1} succeeds on a
    // layer that stayed empty.
    MiningZoneSolid* zone = MakeZone(Grid(2, 1), {Layer(0, {{&wood, 1}}), Layer(1, {})});
    Frames(1);
    EXPECT_EQ(zone->BlocksCount()[0], 0);
    EXPECT_TRUE(zone->CreateBlockAt({0, 1}));
    EXPECT_FALSE(zone->CreateBlockAt({0, 1}));   // filled
    EXPECT_FALSE(zone->CreateBlockAt({1, 0}));   // no kinds
    EXPECT_FALSE(zone->CreateBlockAt({2, 0}));   // no such layer
    EXPECT_FALSE(zone->CreateBlockAt({0, 2}));   // no such point
    EXPECT_FALSE(zone->CreateBlockAt({-1, 0}));  // invalid
    // The refused calls leave the counter alone, so it shows the single success.
    EXPECT_EQ(zone->BlocksCount()[0], 1);
}

TEST_F(MiningZoneSolidTest, KindsAreDrawnByWeight) {
    LevelGenerationData layer = Layer(1, {{&wood, 1}, {nullptr, 0}, {&stone, 3}});
    // Prepare lays the weights end to end: wood covers 0 to 1, the zero entry has no width at 1,
    // and stone covers 1 to 4. The ranges and the sum have to exist before a kind is drawn.
    layer.Prepare();
    EXPECT_FLOAT_EQ(layer.SumWeight, 4);
    EXPECT_EQ(layer.ThingsDatas[2].WightRange, platform::Vector2(1, 4));
    int woods = 0;
    for (int i = 0; i < 4000; ++i) {
        ThingConfig* kind = layer.GetRandomThingConfig();
        ASSERT_NE(kind, nullptr);  // the zero share is never drawn
        woods += kind == &wood ? 1 : 0;
    }
    // Wood has 1 of 4 parts, so 1000 of 4000 draws are expected with a deviation of about 27; 120
    // is more than four deviations.
    EXPECT_NEAR(woods, 1000, 120);

    // When all weights are zero the first listed kind is returned. Null is the answer for an empty
    // list, so a caller has to expect it there.
    LevelGenerationData zero = Layer(1, {{&stone, 0}, {&wood, 0}});
    zero.Prepare();
    EXPECT_EQ(zero.GetRandomThingConfig(), &stone);
    LevelGenerationData none;
    none.Prepare();
    EXPECT_EQ(none.GetRandomThingConfig(), nullptr);
}

struct GroupCase {
    const char* name;
    std::vector<Vector3> points;
    float groupSize;
    std::vector<size_t> sizes;
};

class MiningZoneGroups : public testing::TestWithParam<GroupCase>, public mining_test::MiningFixture {};

TEST_P(MiningZoneGroups, CellsColumnByColumnWithSmallGroupsMergedForward) {
    const GroupCase& c = GetParam();
    MiningZoneSolid* zone = MakeZone(c.points, {Layer(1, {{&wood, 1}})});
    // Making the zone has already built its groups with the default size, so a new groupSize takes
    // effect through UpdateGroupIndexes.
    zone->groupSize = c.groupSize;
    zone->UpdateGroupIndexes();
    std::vector<size_t> sizes;
    size_t total = 0;
    for (const auto& group : zone->GroupIndexes()) {
        sizes.push_back(group.size());
        total += group.size();
    }
    EXPECT_EQ(sizes, c.sizes);
    EXPECT_EQ(total, c.points.size());
}

// Ten points across are cut into 3, 4 and 3, so the square gives 3 × 3 = 9, 3 × 4 = 12 and 4 × 4 =
// 16. In the single row the first 3 are too few and join the next 4, making 7; the last 3 have no
// group after them and stay.
INSTANTIATE_TEST_SUITE_P(Table, MiningZoneGroups,
                         testing::Values(GroupCase{"TenByTen", Grid(10, 10), 3, {9, 12, 9, 12, 16, 12, 9, 12, 9}},
                                         GroupCase{"SingleRow", Grid(10, 1), 3, {7, 3}},
                                         GroupCase{"SmallerThanACell", Grid(2, 2), 3, {4}},
                                         GroupCase{"NoPoints", {}, 3, {0}}),
                         [](const testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

TEST_F(MiningZoneSolidTest, MergedPointsFollowTheNextGroupsOwn) {
    MiningZoneSolid* zone = MakeZone(Grid(10, 1), {Layer(1, {{&wood, 1}})});
    // The cells are points 0 to 2, 3 to 6 and 7 to 9. The first is merged into the second, whose
    // own points keep the front, so the order within a group is not ascending.
    EXPECT_EQ(zone->GroupIndexes()[0], (std::vector<int>{3, 4, 5, 6, 0, 1, 2}));
}

// The limit is points × fillRate × edge, and regrowth is due at or below it: 100 × 0.8 × 0.5 = 40,
// so 41 blocks left are too many and 40 are not.
struct RegrowthCase {
    const char* name;
    int points;
    float fillRate;
    float edge;
    int remaining;
    bool due;
};

class MiningZoneRegrowth : public testing::TestWithParam<RegrowthCase>, public mining_test::MiningFixture {};

TEST_P(MiningZoneRegrowth, DueAtTheEdgeOfTheExpectedCountRoundedHalfToEven) {
    const RegrowthCase& c = GetParam();
    MiningZoneSolid* zone = MakeZone(Grid(c.points, 1), {Layer(c.fillRate, {{&wood, 1}})});
    zone->respawnEdge = c.edge;
    GameSaveData& save = UseSaves();
    // A record fixes the exact number of blocks, one on each of the first points, which a draw at
    // the fill rate could not promise. It is added before the frame in which the zone loads.
    auto record = std::make_shared<MiningZoneSolidSaveData>();
    record->Indexes.assign(c.points, 0);
    for (int i = 0; i < c.remaining; ++i)
        record->Indexes[i] = 1;
    save.AddMiningZoneSolid("Zone", record);
    Frames(1);
    ASSERT_EQ(zone->BlocksCount()[0], c.remaining);

    // Subscribed, and autoRespawn switched on, after loading, so an event counted here comes from
    // the direct call below.
    int changes = 0;
    auto sub = zone->OnChange().Subscribe([&](IMiningZone*) { ++changes; });
    zone->autoRespawn = true;
    zone->CheckRespawnRandomGroup();
    EXPECT_EQ(changes, c.due ? 1 : 0);
    // When regrowth is due just the event is checked, because the number of new blocks depends on
    // the group picked and on the draws.
    if (!c.due) {
        EXPECT_EQ(zone->BlocksCount()[0], c.remaining);
    }
}

// 10 × 0.825 = 8.25 rounds to 8. 17 × 0.5 = 8.5 goes to the even 8; rounding halves up would give
// 9 and make the row with nine blocks left due.
INSTANTIATE_TEST_SUITE_P(Table, MiningZoneRegrowth,
                         testing::Values(RegrowthCase{"OneAboveTheEdge", 100, 0.8f, 0.5f, 41, false},
                                         RegrowthCase{"AtTheEdge", 100, 0.8f, 0.5f, 40, true},
                                         RegrowthCase{"OneAboveAnEdgeRoundedDown", 10, 0.825f, 1, 9, false},
                                         RegrowthCase{"AtAnEdgeRoundedDown", 10, 0.825f, 1, 8, true},
                                         RegrowthCase{"OneAboveAHalfEdge", 17, 0.5f, 1, 9, false},
                                         RegrowthCase{"AtAHalfEdgeRoundedToEven", 17, 0.5f, 1, 8, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiningZoneSolidTest, RegrowthFillsOneGroupOnlyAfterTheLastMinerLeaves) {
    UseSaves();
    MiningZoneSolid* zone = MakeZone(Grid(8, 8), {Layer(1, {{&wood, 1}}), Layer(1, {{&wood, 1}})});
    zone->autoRespawn = true;
    Frames(1);
    ASSERT_EQ(zone->BlocksCount()[0], 64);
    MiningUnit* first = MakeUnit({0, 0, 0});
    MiningUnit* second = MakeUnit({0, 0, 0});
    auto* firstCollider = first->gameObject()->AddComponent<platform::BoxCollider>();
    auto* secondCollider = second->gameObject()->AddComponent<platform::BoxCollider>();
    // The trigger handlers are called directly, so who counts as inside does not depend on physics
    // or on where the units stand.
    zone->OnTriggerEnter(firstCollider);
    zone->OnTriggerEnter(secondCollider);
    // Emptied while both miners are inside: the count is far below the limit, and only their
    // presence holds the regrowth back.
    zone->DestroyAllBlocks();
    EXPECT_EQ(zone->BlocksCount()[0], 0);

    zone->OnTriggerExit(firstCollider);
    EXPECT_EQ(zone->BlocksCount()[0], 0);  // one miner is still inside
    zone->OnTriggerExit(secondCollider);
    // Four groups of 4 × 4 points; fill rate 1 regrows every column of one group to full height.
    ASSERT_EQ(zone->GroupIndexes().size(), 4u);
    EXPECT_EQ(zone->BlocksCount()[0], 16);
    EXPECT_EQ(zone->BlocksCount()[1], 16);
    EXPECT_TRUE(IsMarkedForSave("Zone"));
}

TEST_F(MiningZoneSolidTest, SaveKeepsCountsPerPointAndLoadRebuildsColumns) {
    GameSaveData& save = UseSaves();
    MiningZoneSolid* zone = MakeZone(Grid(4, 1), {Layer(1, {{&wood, 1}}), Layer(1, {{&wood, 1}})});
    Frames(1);
    EXPECT_FALSE(IsMarkedForSave("Zone"));
    // The unit stands at point 0 and a reach of 0.5 leaves its neighbours out, so one of that
    // point's two blocks goes.
    zone->Mine(MakeUnit({0.5f, 0, 0.5f}), 1, 0.5f);
    EXPECT_TRUE(IsMarkedForSave("Zone"));
    zone->UpdateSavableData();
    auto record = save.MiningZonesSolid->Find("Zone");
    ASSERT_NE(record, nullptr);
    // One number per point, the height of its column; which kinds stood there is not kept.
    EXPECT_EQ(record->Indexes, (std::vector<uint8_t>{1, 2, 2, 2}));
    EXPECT_EQ(record->MinedCount, 0);
    platform::Destroy(zone->gameObject());
    Frames(1);

    MiningZoneSolid* loaded = MakeZone(Grid(4, 1), {Layer(0, {{&stone, 1}}), Layer(0, {{&stone, 1}})});
    Frames(1);
    EXPECT_EQ(loaded->GetSaveData()->Indexes, record->Indexes);  // fill rate 0 would have generated nothing
    EXPECT_EQ(loaded->Blocks()[0][0].Thing->Config(), &stone);   // kinds are drawn anew
}

TEST_F(MiningZoneSolidTest, RandomZoneLoadKeepsOnlyWhetherAPointHadBlocks) {
    GameSaveData& save = UseSaves();
    auto record = std::make_shared<MiningZoneSolidSaveData>();
    // The 3 is what gets lost: a random zone reads the number as none or some and draws its layers
    // again, so a point can come back with fewer blocks than were saved.
    record->Indexes = {0, 3, 1};
    save.AddMiningZoneSolid("Zone", record);
    MiningZoneSolid* zone = MakeZone(
        Grid(3, 1), {Layer(0, {{&wood, 1}}), Layer(0, {{&wood, 1}}), Layer(0, {{&wood, 1}})}, Structure::Random);
    Frames(1);
    // No layer's draw passes: one block on one random layer of each point that had any.
    EXPECT_EQ(zone->GetSaveData()->Indexes, (std::vector<uint8_t>{0, 1, 1}));
}

TEST_F(MiningZoneSolidTest, RecordOfAnotherLengthIsRefusedAndTheZoneGenerates) {
    platform::LogCapture log;
    GameSaveData& save = UseSaves();
    auto record = std::make_shared<MiningZoneSolidSaveData>();
    // All entries are zero, so loading this record despite its length would leave 0 blocks, while
    // generating at fill rate 1 gives 100.
    record->Indexes.assign(99, 0);
    save.AddMiningZoneSolid("Zone", record);
    MiningZoneSolid* zone = MakeZone(Grid(10, 10), {Layer(1, {{&wood, 1}})});
    Frames(1);
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error, "Can't load different count! Maybe zones has equal names? name: Zone"));
    EXPECT_EQ(zone->BlocksCount()[0], 100);
}

TEST_F(MiningZoneSolidTest, ZonesSharingASaveNameAreReportedAndDistinctNamesKeepTheirRecords) {
    GameSaveData& save = UseSaves();
    auto one = std::make_shared<MiningZoneSolidSaveData>();
    one->Indexes = {1, 0};
    auto other = std::make_shared<MiningZoneSolidSaveData>();
    other->Indexes = {0, 1};
    save.AddMiningZoneSolid("Same", one);
    save.AddMiningZoneSolid("Other", other);

    platform::LogCapture log;
    // All three zones exist before the frame runs, so the clash of names is there to be seen when
    // they come to load.
    MiningZoneSolid* a = MakeZone(Grid(2, 1), {Layer(1, {{&wood, 1}})}, Structure::Columns, "Same");
    MiningZoneSolid* b = MakeZone(Grid(2, 1), {Layer(1, {{&wood, 1}})}, Structure::Columns, "Same");
    MiningZoneSolid* c = MakeZone(Grid(2, 1), {Layer(1, {{&wood, 1}})}, Structure::Columns, "Other");
    Frames(1);
    // Two zones, two errors: neither of them gets the record. It would have given one block, so
    // the counts of 2 below show that both generated.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Maybe zones has equal names? name: Same"));
    EXPECT_EQ(a->BlocksCount()[0], 2);  // generated instead
    EXPECT_EQ(b->BlocksCount()[0], 2);
    EXPECT_EQ(c->GetSaveData()->Indexes, other->Indexes);
}

TEST_F(MiningZoneSolidTest, AuthoredZoneTakesItsPointsFromTheBoxProviderOfItsObject) {
    UseSaves();  // the game's own resources
    platform::Template authored;
    // Written as a template is authored, with the structure by its name and the kind by its
    // resource path, so reading the fields is tested together with the zone.
    authored.root = platform::Json::parse(R"({"name": "Quarry", "position": [10, 2, 0], "components": [
        {"type": "SpawnZoneBounds", "fields": {"spawnBoundsCenter": [0, 0, 0], "spawnBoundsExtents": [1, 0, 1]}},
        {"type": "MiningZoneSolid", "fields": {"structureType": "Random", "dropRadius": 0.5, "groupSize": 2,
            "levelsGenerationDatas": [{"FillRate": 1, "ThingsDatas": [{"ThingConfig": "Things/Stone", "Weight": 1}]}]}}]})");
    auto* zone = platform::Instantiate(&authored)->GetComponent<MiningZoneSolid>();
    ASSERT_NE(zone, nullptr);
    Frames(1);
    EXPECT_EQ(zone->structureType, Structure::Random);
    EXPECT_FLOAT_EQ(zone->dropRadius, 0.5f);
    ASSERT_EQ(zone->SpawnPoints().size(), 6u);  // x 9, 10, 11 by z -1, 0
    // The object stands at (10, 2, 0) and the extents are 1, so the lowest corner is x 9, z -1.
    // The first point lies half a unit in from it, and its block's centre another half unit up, at
    // height 2.5.
    EXPECT_EQ(zone->SpawnPoints()[0], Vector3(9.5f, 2, -0.5f));
    EXPECT_EQ(zone->BlocksCount()[0], 6);
    EXPECT_EQ(zone->Blocks()[0][0].Thing->Config(), platform::Resources::Load<ThingConfig>("Things/Stone"));
    EXPECT_EQ(zone->Blocks()[0][0].Position, Vector3(9.5f, 2.5f, -0.5f));
}

TEST_F(MiningZoneSolidTest, RegistersWithTheMiningController) {
    // The controller is made before the zone and no frame runs, so the zone has to register while
    // it is being made.
    auto* controller = platform::GameObject::Create("Mining")->AddComponent<MiningController>();
    MiningZoneSolid* zone = MakeZone(Grid(1, 1), {Layer(1, {{&wood, 1}})});
    ASSERT_EQ(controller->AllZones().size(), 1u);
    EXPECT_EQ(controller->AllZones()[0].Get(), zone);
}

}  // namespace
