#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "economy/drops/DropItemController.h"
#include "platform/render/SpriteRenderer.h"
#include "quests/hud/DestinationArrow.h"
#include "world/mining/MiningUnit.h"
#include "world/mining/MiningZoneSolid.h"
#include "world/mining/MiningZoneSpawner.h"
#include "world/mining/VerticalMiningZoneSolid.h"

#include <limits>
#include <string>

namespace {

using platform::Vector3;

// A player who mines standing still: what the blocks drop is within reach, and once nothing is in reach the arrow
// at the feet shows the next block.
class MiningReachTest : public LevelRoad {
protected:
    static MiningUnit* Miner() { return Player()->GetComponent<MiningUnit>(); }
    static DropItemController* Drops() { return platform::Scene::FindObjectOfType<DropItemController>(); }
    static DestinationArrow* Arrow() { return platform::Scene::FindObjectOfType<DestinationArrow>(true); }
    static float MinX(const std::vector<Vector3>& points) {
        float x = std::numeric_limits<float>::max();
        for (const Vector3& p : points)
            x = std::min(x, p.x);
        return x;
    }
    static float MidZ(const std::vector<Vector3>& points) {
        float lo = std::numeric_limits<float>::max(), hi = -lo;
        for (const Vector3& p : points)
            lo = std::min(lo, p.z), hi = std::max(hi, p.z);
        return (lo + hi) / 2;
    }
    void StandAt(const Vector3& at) {
        Player()->GetComponent<PlayerMovement>()->TeleportTo(at);
        Steps(10, DT);
    }
    // The block kind's zone of the level: the player stands a step off the west edge of its columns.
    Vector3 BesideTheColumns(const std::string& zone) {
        auto* columns = Named<MiningZoneSolid>(zone);
        EXPECT_NE(columns, nullptr) << zone;
        if (!columns) return PlayerPosition();
        const auto& points = columns->SpawnPoints();
        return {MinX(points) - 1.0f, columns->transform()->position().y, MidZ(points)};
    }
};

struct DropCase {
    const char* name;
    int level;          // -1: the scene below
    const char* scene;  // started as --scene does when level is -1
};

class MinedDropsTest : public MiningReachTest, public ::testing::WithParamInterface<DropCase> {
protected:
    // Where the case's player stands to mine: beside a Meadow zone's columns, on a Highland pit's top layer, a step
    // off a grove's tree.
    Vector3 MiningSpot() {
        const std::string name = GetParam().name;
        if (name == "columns") return BesideTheColumns("Stone Zone");
        if (name == "pit") {
            auto* pit = platform::Scene::FindObjectOfType<VerticalMiningZoneSolid>();
            EXPECT_NE(pit, nullptr);
            const auto& points = pit->SpawnPoints();
            return points[points.size() / 2] + Vector3(0, 0.05f, 0);
        }
        auto* trees = Named<MiningZoneSpawner>("Tree Grove");
        EXPECT_NE(trees, nullptr);
        for (const auto& entry : trees->CurrentZones())
            if (auto* tree = entry.MiningObject.Get())
                return tree->SceneObject()->transform()->position() + Vector3(1.3f, 0, 0);
        return PlayerPosition();
    }
};

// Drops land where the player who mined them stands: all of them are taken without a step. Before, the things of
// a block out at the zone's far side landed up to a square's corner beyond it, out of the player's pick-up reach.
TEST_P(MinedDropsTest, EveryDropIsTakenWithoutAStep) {
    const DropCase& c = GetParam();
    ASSERT_TRUE(c.level >= 0 ? StartGameAt(c.level) : StartGame(c.scene));
    const Vector3 spot = MiningSpot();
    StandAt(spot);
    const Vector3 at = PlayerPosition();
    int hits = 0;
    platform::Subscription counting = Miner()->OnMine.Subscribe([&](const MiningResult& r) { hits += r.Successes; });
    Steps(static_cast<int>(8 / DT), DT);
    Miner()->ForbidMine = true;
    Steps(static_cast<int>(1.5 / DT), DT);

    EXPECT_GE(hits, 5) << "the player mined where he stood";
    EXPECT_LT(glm::distance(Vector3(PlayerPosition().x, 0, PlayerPosition().z), Vector3(at.x, 0, at.z)), 0.3f)
        << "and did not step (in a pit he sinks as he digs)";
    EXPECT_FALSE(Backpack()->IsFull());
    EXPECT_TRUE(Drops()->ObservableThings().empty())
        << Drops()->ObservableThings().size() << " of " << hits << " hits' things lie out of reach";
    EXPECT_GE(Backpack()->Count(), hits);
}

INSTANTIATE_TEST_SUITE_P(Zones, MinedDropsTest,
                         ::testing::Values(DropCase{"columns", 1, ""}, DropCase{"pit", 6, ""},
                                           DropCase{"tree", -1, "Grove"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mined bare within reach, the player is shown the next block: the arrow at his feet turns to it; walked up to, it
// is mined and the arrow goes back to the quest.
TEST_F(MiningReachTest, WithNothingInReachTheArrowPointsToTheNextBlock) {
    const bool window = OpenGameWindow(engine);
    ASSERT_TRUE(StartGameAt(1));
    auto* zone = Named<MiningZoneSolid>("Stone Zone");
    ASSERT_NE(zone, nullptr);
    StandAt(BesideTheColumns("Stone Zone"));
    DestinationArrow* arrow = Arrow();
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(StepUntil(
        [&] {
            Vector3 next;
            return Miner()->CurrentStage() == MiningUnit::MiningStage::None && Miner()->NearestBlockAnyDistance(next);
        },
        static_cast<int>(40 / DT)))
        << "the blocks in reach are mined";
    EXPECT_FALSE(Backpack()->IsFull());
    ASSERT_TRUE(StepUntil([&] { return arrow->AimsAtBlockOutOfReach(); }, static_cast<int>(2 / DT)));
    for (int i = 0; i < static_cast<int>(3 / DT); ++i) {  // it turns slowly from the other way round
        engine.Step(DT);
        ASSERT_TRUE(arrow->AimsAtBlockOutOfReach()) << "frame " << i;
    }

    ASSERT_NE(arrow->Target(), nullptr);
    const Vector3 block = arrow->Target()->position();
    bool isBlock = false;
    for (const auto& layer : zone->Blocks())
        for (const auto& slot : layer)
            isBlock |= slot.Thing && glm::distance(slot.Position, block) < 1e-3f;
    EXPECT_TRUE(isBlock) << "the arrow points at a standing block";
    EXPECT_GT(glm::distance(Vector3(block.x, 0, block.z), Vector3(PlayerPosition().x, 0, PlayerPosition().z)),
              Miner()->miningRange);
    EXPECT_TRUE(arrow->gameObject()->activeInHierarchy());
    EXPECT_TRUE(arrow->IsShown());
    ASSERT_NE(arrow->selfSprite.Get(), nullptr);
    EXPECT_GT(arrow->selfSprite->color.a, 0.9f);
    Vector3 toBlock = block - PlayerPosition();
    toBlock.y = 0;
    EXPECT_GT(glm::dot(arrow->transform()->forward(), glm::normalize(toBlock)), 0.9f) << "it turned to the block";
    if (window) {
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(TakeScreenshot(engine, DT, "mining-next-block.png", pixels, width, height));
    }

    // A step toward it, and mining goes on.
    for (int i = 0; i < 200 && Miner()->CurrentStage() == MiningUnit::MiningStage::None; ++i) {
        pilot.Steer(PlayerPosition(), block, 1.2f);
        engine.Step(DT);
    }
    pilot.Release();
    ASSERT_TRUE(StepUntil([] { return Miner()->CurrentStage() == MiningUnit::MiningStage::Mining; }, 100));
    Steps(5, DT);
    EXPECT_FALSE(arrow->AimsAtBlockOutOfReach());
}

}  // namespace
