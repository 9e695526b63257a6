#include <gtest/gtest.h>

#include "platform/physics/CharacterController.h"
#include "tests/world/MiningTestSupport.h"
#include "world/MiningController.h"
#include "world/MiningUnit.h"

namespace {

using platform::Vector3;

class MiningSceneTest : public testing::Test, public mining_test::MiningFixture {};

TEST_F(MiningSceneTest, CharacterStandingByAZoneForTenSecondsMinesTenBlocks) {
    platform::GameObject::Create("Mining")->AddComponent<MiningController>();
    MiningZoneSolid* zone =
        MakeZone(mining_test::Grid(4, 4), {Layer(1, {{&wood, 1}}), Layer(1, {{&wood, 1}}), Layer(1, {{&stone, 1}})});
    zone->autoRespawn = true;
    auto* character = platform::GameObject::Create("Player");
    character->transform()->SetPosition({-0.5f, 0, 1.5f});  // beside the columns, four of them in reach
    character->AddComponent<platform::CharacterController>();
    auto* unit = character->AddComponent<MiningUnit>();
    std::vector<MiningResult> hits;
    auto sub = unit->OnMine.Subscribe([&](const MiningResult& r) { hits.push_back(r); });

    Frames(2);  // the zone builds its trigger, the character is found inside and starts mining
    ASSERT_EQ(unit->ActiveMiningZones().size(), 1u);
    EXPECT_EQ(unit->ActiveMiningZones()[0].Get(), zone);
    EXPECT_EQ(zone->ActiveUnitsCount(), 1);
    EXPECT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::Mining);

    Frames(40);  // 10 s
    ASSERT_EQ(hits.size(), 10u);
    for (const auto& hit : hits)
        EXPECT_TRUE(hit.Successes);
    EXPECT_EQ(hits[0].ThingConfig, &stone);  // tops first
    EXPECT_EQ(dropItemController->ObservableThings().size(), 10u);
    EXPECT_EQ(zone->BlocksCount()[0] + zone->BlocksCount()[1] + zone->BlocksCount()[2], 48 - 10);

    // Walking out of the zone ends mining and lets the zone regrow: 10 of 16 bottoms are well above the edge.
    character->GetComponent<platform::CharacterController>()->Move({-20, 0, 0});
    Frames(2);
    EXPECT_TRUE(unit->ActiveMiningZones().empty());
    EXPECT_EQ(zone->ActiveUnitsCount(), 0);
    EXPECT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::None);
}

}  // namespace
