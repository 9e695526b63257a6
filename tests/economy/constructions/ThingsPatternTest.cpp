/*
 * Checks a pattern that takes things from a holder and fills the nodes of its layout with them. A
 * layout may ask for fewer things than it has nodes, so that one thing fills several, or for more,
 * so that nodes are added. The tests build a layout with Layout, hand it to MakePattern and
 * deliver from a FakeHolder one thing per DeliverFrom call. Totals, remains, the allow list,
 * stages and the save record are then read from the nodes that are filled.
 */
#include "economy/PatternTestFixture.h"
#include "economy/constructions/IncreasedPatternsController.h"
#include "economy/things/ThingsOptions.h"
#include "frame/save/BinaryRecordWriter.h"
#include "platform/core/Log.h"

#include <cmath>

using platform::LogCapture;
using platform::LogLevel;
using platform::Vector3;

namespace {

class ThingsPatternTest : public PatternTestFixture {};

// An entry is weighed against the layout's own 20 nodes. A smaller value keeps the nodes and sets
// a coefficient, 20 / 10 = 2 nodes per thing; a larger one adds nodes and leaves the coefficient
// alone.
TEST_F(ThingsPatternTest, IncreasedEntriesChangeTheThingsToBring) {
    struct Case {
        // One row holds the entries of the layout itself, those that arrive remotely, and what the
        // two together lead to.
        const char* name;
        std::vector<IncreasedCoefficientEditor> own;
        std::vector<IncreasedCoefficientEditor> remote;
        int totalNodes;     // nodes of wood, extra ones included
        int thingsToBring;  // things for all of them
        float coefficient;  // 1 when the kind has none
        bool logsCoefficient;
    };
    // Entries work in sequence. With 10 then 30 the coefficient of 2 stays and the nodes grow to
    // 30, so 30 / 2 = 15 things are needed. With 30 then 10 the added nodes are dropped again,
    // which leaves 20 nodes for 10 things. Zero and negative values are logged and change nothing,
    // and an entry for a kind without nodes is passed over.
    const Case cases[] = {
        {"fewer", {{wood, 10}}, {}, 20, 10, 2, false},
        {"more", {{wood, 30}}, {}, 30, 30, 1, false},
        {"equal", {{wood, 20}}, {}, 20, 20, 1, false},
        {"fewer then more", {{wood, 10}}, {{wood, 30}}, 30, 15, 2, false},
        {"more then fewer", {{wood, 30}}, {{wood, 10}}, 20, 10, 2, false},
        {"zero", {{wood, 0}}, {}, 20, 20, 1, true},
        {"negative", {{wood, -5}}, {}, 20, 20, 1, true},
        {"kind without nodes", {{stone, 7}}, {}, 20, 20, 1, false},
    };
    auto* options = Add<ThingsOptions>("Tests/Options");
    // Remote entries name their kinds as text; this list is what the names are looked up in.
    options->AllThings = {wood, stone};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* config = Layout("Increased" + std::to_string(n++), {{wood, 20}});
        config->IncreasedInfos = c.own;
        auto entries = c.remote;
        // Remote entries come through the controller and apply after the asset's own.
        IncreasedPatternsController remote;
        if (!entries.empty()) {
            std::vector<IncreasedCoefficient> coefficients;
            for (auto& e : entries)
                coefficients.push_back({e.Thing->Name(), e.Value});
            remote.data =
                IncreasedPatternsRemoteData{true, std::vector<IncreasedPatternInfo>{{config->Name(), coefficients}}};
            auto got = remote.GetPatterns(config, options);
            ASSERT_TRUE(got.has_value());
            // Appended at the end, because the later entry for a kind works on the outcome of the
            // earlier one.
            config->IncreasedInfos.insert(config->IncreasedInfos.end(), got->begin(), got->end());
        }
        LogCapture log;
        ThingsPattern* pattern = MakePattern(config);
        EXPECT_EQ(Total(*pattern, wood), c.totalNodes);
        // Turns a number of open nodes into the number of things that will fill them.
        EXPECT_EQ(pattern->GetRemainingIncreasedThingsCount(Total(*pattern, wood), wood), c.thingsToBring);
        const auto* info = pattern->IncreasedPatterns().Find(wood);
        EXPECT_FLOAT_EQ(info ? info->IncreasedCoefficient : 1.0f, c.coefficient);
        EXPECT_EQ(log.Contains(LogLevel::Error, "Coefficient less than 1. Must be greater! Break this on config = "),
                  c.logsCoefficient);
        EXPECT_FALSE(pattern->IsCompleted());
    }
}

// Added nodes reuse the poses of the layout's nodes at an even stride. With 10 extra over 20 nodes
// the stride is 2, so extra node k stands where node 2k does. Their indexes go on from 20, which
// leaves those of the layout as they were.
TEST_F(ThingsPatternTest, ExtraNodesSpreadOverTheKindsPosesWithIndexesAfterTheLayout) {
    auto* config = Layout("Extra", {{wood, 20}});
    config->IncreasedInfos = {{wood, 30}};
    ThingsPattern* pattern = MakePattern(config);
    const auto& nodes = *pattern->NodesMap().Find(wood);
    ASSERT_EQ(nodes.size(), 30u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(nodes[20 + k].NodeIndex, 20 + k);
        EXPECT_EQ(nodes[20 + k].Node.Position, nodes[2 * k].Node.Position);
    }
}

TEST_F(ThingsPatternTest, ALaterLayoutRebuildsTheExtraNodesForItsOwnKinds) {
    auto* config = Layout("NoPlace", {{wood, 3}});
    // Made inactive so that the entry can be added before the pattern wakes.
    ThingsPattern* pattern = MakePattern(config, false);
    LogCapture log;
    config->IncreasedInfos = {{wood, 5}};
    pattern->gameObject()->SetActive(true);
    pattern->SetPatternConfig(Layout("Other", {{stone, 2}}));
    // The wood extras of the first layout do not follow into one without wood.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Didn't find additive place for block Wood"));
    EXPECT_EQ(Total(*pattern, stone), 2);
    EXPECT_FALSE(pattern->RemainsToBringThingTypes().count(wood));
    // -1 marks a kind the layout does not have, as opposed to 0 for one that is fully placed.
    EXPECT_EQ(Remains(*pattern, wood), -1);
}

// A thing fills nodes until the number of things still needed, rounded up, has gone down by one.
// With 10 nodes and 2.5 nodes per thing, 8 left still need 4 things, but 7 need 3, so the first
// fills 3. The next goes from 7 to 5, which needs 2, and so on down to 0.
TEST_F(ThingsPatternTest, OneThingFillsAsManyNodesAsDropTheCountByOne) {
    auto* config = Layout("Coefficient", {{wood, 10}});
    config->IncreasedInfos = {{wood, 4}};  // c = 2.5
    ThingsPattern* pattern = MakePattern(config);
    int placed = 0;
    auto sub = pattern->OnThingPlaced.Subscribe([&](ThingConfig* kind) {
        EXPECT_EQ(kind, wood);
        ++placed;
    });
    FakeHolder holder;
    Give(holder, wood, 5);
    std::vector<int> filledPerThing;
    while (!pattern->IsCompleted()) {
        const int before = Remains(*pattern, wood);
        ASSERT_TRUE(pattern->DeliverFrom(holder, Vector3(0)));
        filledPerThing.push_back(before - Remains(*pattern, wood));
    }
    EXPECT_EQ(filledPerThing, (std::vector<int>{3, 2, 3, 2}));
    // Raised once per thing, not once per node. Four things fill all ten nodes and the fifth stays
    // with the holder.
    EXPECT_EQ(placed, 4);
    EXPECT_EQ(holder.things.size(), 1u);
    EXPECT_FALSE(pattern->DeliverFrom(holder, Vector3(0)));
}

// The delay between things gets shorter during a visit: 0.1 up to the 9th thing, 0.07 from the
// 10th, 0.04 from the 17th, and it stays there however many follow.
TEST_F(ThingsPatternTest, DelayStepsWithTheThingsOfAVisit) {
    ThingsPattern* pattern = MakePattern(Layout("Delays", {{wood, 1}}));
    // The delay after the k-th thing is the table's value for k - 1 things; the first uses the first entry.
    auto delayAfterThing = [&](int k) {
        return k == 1 ? pattern->thingsSpeedCoefficients[0] : pattern->DropSpeedAfter(k - 1);
    };
    for (int k : {1, 5, 9})
        EXPECT_FLOAT_EQ(delayAfterThing(k), 0.1f) << k;
    for (int k : {10, 16})
        EXPECT_FLOAT_EQ(delayAfterThing(k), 0.07f) << k;
    for (int k : {17, 21, 100})
        EXPECT_FLOAT_EQ(delayAfterThing(k), 0.04f) << k;
}

// The allow list limits which kinds are taken, and a kind leaves it once its nodes are full.
TEST_F(ThingsPatternTest, AllowListNarrowsToTheKindsStillNeeded) {
    ThingsPattern* pattern = MakePattern(Layout("Allow", {{wood, 2}, {stone, 2}}));
    pattern->SetAllowToGrabThings(ThingsPattern::ThingSet{stone});
    FakeHolder holder;
    Give(holder, stone, 2);
    Give(holder, wood, 2);  // on top
    // The stone is taken although wood lies on top of it in the holder.
    EXPECT_TRUE(pattern->DeliverFrom(holder, Vector3(0)));
    EXPECT_TRUE(pattern->DeliverFrom(holder, Vector3(0)));
    EXPECT_EQ(Remains(*pattern, stone), 0);
    EXPECT_EQ(Remains(*pattern, wood), 2);
    EXPECT_FALSE(pattern->DeliverFrom(holder, Vector3(0)));
    // The list is now present but empty, which lets nothing through, so the wood stays with the
    // holder even though two wood nodes are open. A list that is not set at all is a different
    // state.
    ASSERT_TRUE(pattern->AllowToGrabThings().has_value());
    EXPECT_TRUE(pattern->AllowToGrabThings()->empty());
    EXPECT_EQ(holder.things.size(), 2u);
}

// With no nodes the fill rate is 0 / 0, which is not a number, and the pattern does not count as
// complete even after ForceFill.
TEST_F(ThingsPatternTest, ALayoutWithoutNodesNeverCompletes) {
    ThingsPattern* pattern = MakePattern(Layout("Empty", {}));
    EXPECT_TRUE(std::isnan(pattern->FillRate()));
    EXPECT_FALSE(pattern->IsCompleted());
    pattern->ForceFill();
    EXPECT_FALSE(pattern->IsCompleted());
    EXPECT_FALSE(pattern->GetPatternSaveData()->IsCompleted);
}

// Fixes the byte layout of the record, since saves already written depend on it: one byte for
// completion, four for the number of indexes, then two per index, low byte first.
TEST_F(ThingsPatternTest, SaveRecordBytes) {
    ThingsPattern* pattern = MakePattern(Layout("Bytes", {{wood, 3}, {stone, 2}}));
    auto bytesOf = [&] {
        BinaryRecordWriter writer;
        pattern->GetPatternSaveData()->Write(writer);
        return writer.Bytes();
    };
    FakeHolder holder;
    Give(holder, stone, 1);
    Give(holder, wood, 2);
    for (int i = 0; i < 3; ++i)
        pattern->DeliverFrom(holder, Vector3(0));
    // Wood nodes 0 and 1, then stone node 3: kinds in the layout's order.
    EXPECT_EQ(bytesOf(), (std::vector<uint8_t>{0, 3, 0, 0, 0, 0, 0, 1, 0, 3, 0}));
    pattern->ForceFill();
    EXPECT_TRUE(pattern->IsCompleted());
    // A completed pattern stores the flag and a count of 0, because the flag alone is enough to
    // fill it again.
    EXPECT_EQ(bytesOf(), (std::vector<uint8_t>{1, 0, 0, 0, 0}));
}

// The completed flag outweighs the indexes, so even a lone 7, which no node has, fills all three
// nodes. Without the flag the listed nodes are filled and an index beyond the layout, such as 99,
// is passed over.
TEST_F(ThingsPatternTest, RecordsFillTheirNodes) {
    struct Case {
        bool completed;
        std::vector<uint16_t> indexes;
        std::vector<bool> filled;
    };
    const Case cases[] = {
        {true, {7}, {true, true, true}},
        {false, {0, 2, 99}, {true, false, true}},
        {false, {}, {false, false, false}},
    };
    for (const Case& c : cases) {
        ThingsPattern* pattern = MakePattern(Layout("Load", {{wood, 3}}));
        pattern->gameObject()->SetActive(false);
        PatternSaveData record;
        record.IsCompleted = c.completed;
        record.Indexes = c.indexes;
        pattern->ApplySaveData(record);  // inactive: things stand at their nodes at once
        const auto& nodes = *pattern->NodesMap().Find(wood);
        for (size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(nodes[i].IsFilled(), c.filled[i]) << i;
            if (nodes[i].IsFilled()) {
                EXPECT_EQ(nodes[i].CurrentThing->Parent(), pattern->transform());
                ExpectNear(nodes[i].CurrentThing->LocalPosition(), nodes[i].Node.Position);
            }
        }
    }
}

// A new layout starts from nothing: things already placed are destroyed, and so are other children
// of the pattern.
TEST_F(ThingsPatternTest, NewLayoutDestroysPlacedThingsAndChildren) {
    ThingsPattern* pattern = MakePattern(Layout("Old", {{wood, 2}}));
    auto* authored = platform::GameObject::Create("Authored");
    authored->transform()->SetParent(pattern->transform());
    platform::Ref<platform::GameObject> authoredRef(authored);
    FakeHolder holder;
    Give(holder, wood, 1);
    ThingPtr placed = holder.things.back();
    ASSERT_TRUE(pattern->DeliverFrom(holder, Vector3(0)));
    pattern->SetPatternConfig(Layout("New", {{stone, 4}}));
    // The placed thing is gone within the call, while the child object is checked after a step,
    // since destroying an object takes effect during the frame.
    EXPECT_TRUE(placed->IsDestroyed());
    engine.Step(0.02);
    EXPECT_FALSE(authoredRef);
    EXPECT_EQ(Remains(*pattern, wood), -1);
    EXPECT_EQ(Remains(*pattern, stone), 4);
    EXPECT_FALSE(pattern->RemainsToBringThingTypes().count(wood));
    EXPECT_FLOAT_EQ(pattern->FillRate(), 0);

    // A layout set later gets its increased tables too.
    auto* increased = Layout("NewIncreased", {{stone, 4}});
    increased->IncreasedInfos = {{stone, 2}};
    pattern->SetPatternConfig(increased);
    // Four stone nodes and an entry of 2 give a coefficient of 2, so two things are enough.
    EXPECT_EQ(pattern->GetRemainingIncreasedThingsCount(Total(*pattern, stone), stone), 2);
}

// A stage item asks for a share of its kind's nodes to be filled. The share is turned into a count
// of at least 1, so a factor of 0 still asks for one thing: 0.5 of 10 is 5, and 0 of 10 is 1.
TEST_F(ThingsPatternTest, StageItemsCountFilledNodes) {
    ThingsPattern* pattern = MakePattern(Layout("Stages", {{wood, 10}, {stone, 1}}));
    StageThing half{"", wood, 0.5f};
    EXPECT_EQ(half.FactorToCount(10), 5);
    EXPECT_EQ((StageThing{"", wood, 0}.FactorToCount(10)), 1);
    EXPECT_EQ((StageThing{"", wood, 1}.FactorToCount(1)), 1);
    PatternStage stage{"", {half, StageThing{"", stone, 1}}};
    FakeHolder holder;
    Give(holder, wood, 5);
    for (int i = 0; i < 4; ++i)
        pattern->DeliverFrom(holder, Vector3(0));
    EXPECT_FALSE(half.IsComplete(*pattern));
    pattern->DeliverFrom(holder, Vector3(0));
    EXPECT_TRUE(half.IsComplete(*pattern));
    // The stage needs all its items, and the stone is still missing.
    EXPECT_FALSE(stage.IsComplete(*pattern));
    LogCapture log;
    // A kind that is not in the layout is logged and counts as done, so it cannot hold up a stage.
    // A stage without items is complete as well.
    EXPECT_TRUE((StageThing{"", brick, 1}.IsComplete(*pattern)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Wrong item in stage: Brick"));
    EXPECT_TRUE(PatternStage{}.IsComplete(*pattern));
}

// Follows a remote record from text to entries: nothing is returned before one arrives or while
// its switch is off.
TEST_F(ThingsPatternTest, RemoteIncreasedRecordRules) {
    auto* options = Add<ThingsOptions>("Tests/RemoteOptions");
    options->AllThings = {wood};
    auto* house = Add<ThingsPatternConfig>("Tests/House");
    IncreasedPatternsController c;
    EXPECT_FALSE(c.GetPatterns(house, options));
    c.Apply(R"({"UseIncreasedPattern": false, "IncreasedInfo": [{"PatternName": "House", "Coefficients": []}]})");
    EXPECT_FALSE(c.GetPatterns(house, options));
    // Names are compared with case, so "house" is skipped. The first "House" is used and the later
    // one is not looked at; within it the unknown kind is dropped, which leaves wood with 3.
    c.Apply(R"({"UseIncreasedPattern": true, "IncreasedInfo": [
        {"PatternName": "house", "Coefficients": [{"ThingConfigName": "Wood", "Value": 1}]},
        {"PatternName": "House", "Coefficients": [{"ThingConfigName": "Nothing", "Value": 2},
                                                  {"ThingConfigName": "Wood", "Value": 3}]},
        {"PatternName": "House", "Coefficients": [{"ThingConfigName": "Wood", "Value": 4}]}]})");
    auto entries = c.GetPatterns(house, options);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ((*entries)[0].Thing, wood);
    EXPECT_EQ((*entries)[0].Value, 3);
    LogCapture log;
    // Neither unreadable nor empty text replaces the record in use, so the value 3 is still
    // returned afterwards.
    c.Apply("{ not json");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    c.Apply("");
    EXPECT_TRUE(c.UseIncreasedData());
    EXPECT_EQ(c.GetPatterns(house, options)->front().Value, 3);
}

}  // namespace
