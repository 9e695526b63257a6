#include "LevelRoad.h"
#include "world/mining/MiningUnit.h"
#include "world/mining/MiningZoneSpawner.h"

#include <string>

namespace {

using platform::Vector3;

struct ChopCase {
    const char* name;
    float off;  // from the tree's foot, along the side away from the spawner's middle
};

// Highland 1's grove: the player chops a tree from where he stands beside it, pressed to its trunk or a step off.
class ChoppingReachTest : public LevelRoad, public ::testing::WithParamInterface<ChopCase> {};

TEST_P(ChoppingReachTest, ATreeIsChoppedFromBesideIt) {
    ASSERT_TRUE(StartGameAt(6));
    platform::Transform* tree = RidgeTree();
    ASSERT_NE(tree, nullptr);
    auto* grove = Named<MiningZoneSpawner>("Ridge Wood");
    Vector3 side = tree->position() - grove->transform()->position();
    side.y = 0;
    side = glm::length(side) > 1e-3f ? glm::normalize(side) : Vector3(1, 0, 0);
    Player()->GetComponent<PlayerMovement>()->TeleportTo(tree->position() + side * GetParam().off);
    auto* miner = Player()->GetComponent<MiningUnit>();
    int hits = 0;
    platform::Subscription counting = miner->OnMine.Subscribe([&](const MiningResult& r) { hits += r.Successes; });
    Steps(static_cast<int>(2.5 / DT), DT);
    EXPECT_GE(hits, 1) << "player " << glm::distance(PlayerPosition(), tree->position()) << " from the tree, in "
                       << miner->ActiveMiningZones().size() << " zones";
}

INSTANTIATE_TEST_SUITE_P(Grove, ChoppingReachTest,
                         ::testing::Values(ChopCase{"pressed", 0.8f}, ChopCase{"halfStep", 1.3f},
                                           ChopCase{"stepOff", 1.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
