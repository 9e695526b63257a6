/*
 * Places four one-layer zones round the origin and checks how the controller filters them by kind
 * and orders them by distance. The controller is created with the fixture, before the zones, and
 * the test never registers a zone by hand.
 */
#include <gtest/gtest.h>

#include "tests/world/MiningTestSupport.h"
#include "world/mining/MiningController.h"

namespace {

using platform::Vector3;

class MiningControllerTest : public testing::Test, public mining_test::MiningFixture {
protected:
    MiningZoneSolid* ZoneAt(const char* name, const Vector3& position, std::vector<LevelGenerationData> layers) {
        MiningZoneSolid* zone =
            MakeZone({{0.5f, 0, 0.5f}}, std::move(layers), MiningZoneSolid::StructureType::Columns, name);
        zone->transform()->SetPosition(position);
        return zone;
    }
    MiningController* controller = platform::GameObject::Create("Mining")->AddComponent<MiningController>();
};

TEST_F(MiningControllerTest, SearchesConsiderOnlyZonesThatYieldTheKind) {
    MiningZoneSolid* woodFar = ZoneAt("WoodFar", {10, 0, 0}, {Layer(1, {{&wood, 1}})});
    MiningZoneSolid* stoneNear = ZoneAt("StoneNear", {1, 0, 0}, {Layer(1, {{&stone, 1}})});
    MiningZoneSolid* woodTie = ZoneAt("WoodTie", {-10, 0, 0}, {Layer(1, {{&wood, 1}})});
    ZoneAt("Nothing", {0, 0, 0}, {Layer(1, {})});
    ThingConfig brick;

    EXPECT_EQ(controller->AllZones().size(), 4u);
    EXPECT_EQ(controller->FindClosest(nullptr, {0, 0, 0}), stoneNear);
    EXPECT_EQ(controller->FindClosest(&wood, {0, 0, 0}), woodFar);  // equal distance: the earlier one
    EXPECT_EQ(controller->FindClosest(&wood, {-1, 0, 0}), woodTie);
    EXPECT_EQ(controller->FindClosest(&brick, {0, 0, 0}), nullptr);
    EXPECT_TRUE(controller->FindAll(&brick, {0, 0, 0}, true).empty());

    // From x = -20 the distances are 30 to WoodFar, 21 to StoneNear and 10 to WoodTie, so the
    // unsorted list keeps creation order and the sorted one reverses it. A null kind matches any
    // kind, yet the zone whose layer holds nothing is left out of both.
    EXPECT_EQ(controller->FindAll(nullptr, {-20, 0, 0}, false),
              (std::vector<IMiningZone*>{woodFar, stoneNear, woodTie}));
    EXPECT_EQ(controller->FindAll(nullptr, {-20, 0, 0}, true),
              (std::vector<IMiningZone*>{woodTie, stoneNear, woodFar}));
}

}  // namespace
