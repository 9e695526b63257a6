/*
 * Starts a level at its index, checks where its crystals grow, then fills the main construction in
 * one call and inspects the crystal blocks. Each case supplies the index, the expected scene and
 * the island. The order matters: the need for crystal is read before the fill, the blocks after
 * it.
 */
#include "LevelRoad.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <string>

namespace {

struct CrystalCase {
    int index;
    const char* scene;
    const char* island;  // the landscape zone the crystals grow in
};

class HighlandKindsTest : public LevelRoad, public testing::WithParamInterface<CrystalCase> {};

// The crag's and the heights' levels: crystals stand on a high island away from the main construction, whose
// top course takes them; filled, that course shows crystal blocks shaded against their neighbours.
TEST_P(HighlandKindsTest, TheMainConstructionTakesCrystalFromAnotherIsland) {
    const CrystalCase level = GetParam();
    // Capturing begins before the level starts, so errors logged while it loads count too.
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(level.index));
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), level.scene);
    Steps(5, DT);
    auto* crystal = platform::Resources::Load<ThingConfig>("Things/Crystal");
    ASSERT_NE(crystal, nullptr);
    ThingsPattern* site = Site();
    ASSERT_NE(site, nullptr);
    ASSERT_GT(Remaining(site, crystal), 0);

    MiningZoneSpawner* crystals = nullptr;
    for (auto* spawner : platform::Scene::FindObjectsOfType<MiningZoneSpawner>())
        if (spawner->ExpectedThings().contains(crystal)) crystals = spawner;
    ASSERT_NE(crystals, nullptr);
    EXPECT_FALSE(crystals->CurrentZones().empty());
    ASSERT_NE(ZoneOf(crystals), nullptr);
    // For the island "Crag" the zone must be named "HighlandCrag".
    EXPECT_EQ(ZoneOf(crystals)->Name(), std::string("Highland") + level.island);
    EXPECT_NE(ZoneOf(crystals), ZoneOf(site));

    site->ForceFill();
    Steps(2, DT);
    // The highest node over all kinds, not just crystal: a crystal node below any other kind's top
    // fails the equality further down.
    float top = 0;
    for (const auto& [kind, nodes] : site->NodesMap())
        for (const auto& node : nodes)
            top = std::max(top, node.Node.Position.y);
    const auto* nodes = site->NodesMap().Find(crystal);
    ASSERT_NE(nodes, nullptr);
    for (const auto& node : *nodes) {
        ASSERT_TRUE(node.IsFilled());
        EXPECT_EQ(node.Node.Position.y, top) << "crystal is the top course";
        auto* renderer = node.CurrentThing->CurrentVisualObject()->GetComponentInChildren<platform::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sharedMaterial(),
                  platform::Resources::Load<platform::Material>("Materials/Things/Crystal"));
        // One non-zero component is enough to pass; all four at zero would mean no corner is
        // darkened.
        EXPECT_NE(renderer->cornerOcclusion, platform::Vector4(0)) << "shaded where it meets the course below";
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

// The scene becomes the test's name suffix, so it must be unique among the cases.
INSTANTIATE_TEST_SUITE_P(Highland, HighlandKindsTest,
                         testing::Values(CrystalCase{7, "Highland2", "Crag"}, CrystalCase{10, "Highland4", "Heights"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
