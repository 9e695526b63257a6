#include <gtest/gtest.h>

#include "economy/backpack/BackPackController.h"
#include "economy/drops/DropItemPickUpUnit.h"
#include "economy/things/Thing.h"
#include "platform/physics/CharacterController.h"
#include "tests/world/MiningTestSupport.h"
#include "world/mining/MiningController.h"
#include "world/mining/MiningUnit.h"

namespace {

using platform::Vector3;

class MiningSceneTest : public testing::Test, public mining_test::MiningFixture {};

TEST_F(MiningSceneTest, CharacterStandingByAZoneForTenSecondsMinesTenBlocksOntoItsBack) {
    platform::GameObject::Create("Mining")->AddComponent<MiningController>();
    MiningZoneSolid* zone =
        MakeZone(mining_test::Grid(4, 4), {Layer(1, {{&wood, 1}}), Layer(1, {{&wood, 1}}), Layer(1, {{&stone, 1}})});
    zone->autoRespawn = true;
    auto* character = platform::GameObject::Create("Player");
    character->transform()->SetPosition({-0.5f, 0, 1.5f});  // beside the columns, four of them in reach
    character->SetActive(false);
    character->AddComponent<platform::CharacterController>();
    auto* back = platform::GameObject::Create("Back");
    back->transform()->SetParent(character->transform(), false);
    back->transform()->SetLocalPosition({0.44f, 1, -0.4f});
    back->transform()->SetLocalEulerAngles({0, 180, 0});  // the rows run backward
    auto* backpack = character->AddComponent<BackPackController>();
    backpack->root = back->transform();
    character->AddComponent<DropItemPickUpUnit>()->pickUpRadius = 4;
    auto* unit = character->AddComponent<MiningUnit>();
    character->SetActive(true);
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
    // Each thing is locked for 0.5 s after its hit, then flies onto the back.
    unit->ForbidMine = true;
    Frames(4);
    EXPECT_EQ(hits.size(), 10u);
    EXPECT_TRUE(dropItemController->ObservableThings().empty());
    ASSERT_EQ(backpack->Count(), 10);
    EXPECT_EQ(backpack->MyThings()[0]->Config(), &stone);
    // Landed on the pile behind the character, which has turned to face the blocks.
    const Vector3 at = character->transform()->position();
    const Vector3 facing = character->transform()->forward();
    for (int i = 0; i < backpack->Count(); ++i) {
        const Thing& thing = *backpack->MyThings()[i];
        EXPECT_EQ(thing.Parent(), back->transform()) << i;
        EXPECT_NEAR(glm::distance(thing.LocalPosition(), backpack->GetOffset(i)), 0, 1e-4f) << i;
        EXPECT_LT(glm::dot(thing.Position() - at, facing), -0.3f) << i;
        EXPECT_GT(thing.Position().y, at.y + 0.9f) << i;
    }
    EXPECT_EQ(zone->BlocksCount()[0] + zone->BlocksCount()[1] + zone->BlocksCount()[2], 48 - 10);

    // Walking out ends mining; the last miner leaving checks regrowth, not due with most bottoms still standing.
    character->GetComponent<platform::CharacterController>()->Move({-20, 0, 0});
    Frames(2);
    EXPECT_TRUE(unit->ActiveMiningZones().empty());
    EXPECT_EQ(zone->ActiveUnitsCount(), 0);
    EXPECT_EQ(unit->CurrentStage(), MiningUnit::MiningStage::None);
    EXPECT_EQ(zone->BlocksCount()[0] + zone->BlocksCount()[1] + zone->BlocksCount()[2], 48 - 10);
}

}  // namespace
