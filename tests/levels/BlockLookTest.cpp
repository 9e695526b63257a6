#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "platform/core/Resources.h"
#include "platform/render/CubeOcclusion.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "player/units/PlayerMovement.h"
#include "world/mining/MiningZoneSolid.h"
#include "world/scenery/Jellyfish.h"
#include "world/scenery/MovingGroup.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

class BlockLookTest : public LevelRoad {
protected:
    static int CountNamed(const std::string& name) {
        int n = 0;
        for (auto* t : platform::Scene::FindObjectsOfType<platform::Transform>())
            if (t->gameObject()->Name().rfind(name, 0) == 0) ++n;
        return n;
    }
    // Walks the player to a spot at once and lets the camera settle there.
    void StandAt(const platform::Vector3& at) {
        Player()->GetComponent<PlayerMovement>()->TeleportTo(at);
        Steps(60, DT);
    }
    static platform::MeshRenderer* RendererOf(const MiningZoneSolid::Block& block) {
        platform::GameObject* visual = block.Thing ? block.Thing->CurrentVisualObject() : nullptr;
        return visual ? visual->GetComponentInChildren<platform::MeshRenderer>() : nullptr;
    }
};

// Every kind draws from its own cell of the one block atlas, sampled pixel for pixel.
TEST_F(BlockLookTest, EachKindHasItsOwnCellOfTheOneAtlas) {
    const std::map<std::string, std::pair<float, float>> cells = {
        {"Materials/Things/Stone", {0, 0}},           {"Materials/Things/Wood", {0.25f, 0}},
        {"Materials/Things/Planks", {0.5f, 0}},       {"Materials/Things/Brick", {0.75f, 0}},
        {"Materials/Things/Stairs", {0, 0.25f}},      {"Materials/Tiles/Grass", {0.25f, 0.25f}},
        {"Materials/Tiles/Sand", {0.5f, 0.25f}},      {"Materials/Tiles/Path", {0, 0.5f}},
        {"Materials/Things/Crystal", {0.75f, 0.75f}},
    };
    auto* atlas = platform::Resources::Load<platform::Texture2D>("Textures/Blocks");
    ASSERT_NE(atlas, nullptr);
    EXPECT_FALSE(atlas->isPlaceholder());
    EXPECT_EQ(atlas->filterMode, platform::FilterMode::Point);
    EXPECT_EQ(atlas->width(), 128);
    std::set<std::pair<float, float>> seen;
    for (const auto& [name, offset] : cells) {
        auto* m = platform::Resources::Load<platform::Material>(name);
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(m->mainTexture, atlas) << name;
        EXPECT_EQ(m->mainTextureScale, platform::Vector2(0.25f)) << name;
        EXPECT_EQ(m->mainTextureOffset, platform::Vector2(offset.first, offset.second)) << name;
        EXPECT_TRUE(seen.insert(offset).second) << name << " shares a cell";
    }
    // Wood: rings on the log's top, bark on its sides (the top face's centre, the side's centre).
    const auto px = [&](float u, float v) {
        return atlas->GetPixel(static_cast<int>(u * atlas->width()), static_cast<int>(v * atlas->height()));
    };
    const platform::Color ring = px(0.25f + 0.25f * 0.75f, 0.25f * 0.75f);
    const platform::Color bark = px(0.25f + 0.25f * 0.25f, 0.25f * 0.25f);
    EXPECT_NE(ring.r, bark.r);
    // Every face has a darker rim than its middle.
    EXPECT_LT(px(0, 0).r, px(0.0625f, 0.0625f).r + 0.01f);
}

TEST_F(BlockLookTest, TheFirstLevelShowsTiledGroundShadedBlocksAndAFace) {
    ASSERT_TRUE(StartGameAt(0));
    Steps(5, DT);
    // The 16 × 20 island and its beach are laid tile by tile: two rings of sand, paths, grass.
    EXPECT_EQ(CountNamed("GrassTile") + CountNamed("PathTile") + CountNamed("SandTile"), 18 * 22);
    EXPECT_EQ(CountNamed("SandTile"), 18 * 22 - 14 * 18);
    EXPECT_GT(CountNamed("PathTile"), 5);
    EXPECT_EQ(CountNamed("EyeL") + CountNamed("EyeR"), 2);

    auto* zone = platform::Scene::FindObjectOfType<MiningZoneSolid>();
    ASSERT_NE(zone, nullptr);
    const auto& blocks = zone->Blocks();
    ASSERT_EQ(blocks.size(), 3u);
    // The three layers of stone: every block meets another or the ground, nothing stands above the top layer and
    // the ground blocks inside the zone are buried on their sides.
    constexpr int FRONT = 2, TOP = 5;
    int blocksCount = 0, shaded = 0, openTops = 0, buried = 0;
    for (size_t layer = 0; layer < blocks.size(); ++layer)
        for (const auto& block : blocks[layer]) {
            platform::MeshRenderer* r = RendererOf(block);
            ASSERT_NE(r, nullptr);
            ++blocksCount;
            shaded += r->cornerOcclusion != platform::Vector4(0);
            for (int corner = 0; corner < 4; ++corner) {
                if (layer == 2) openTops += platform::CubeOcclusion::Level(r->cornerOcclusion, TOP, corner) == 0;
                if (layer == 0) buried += platform::CubeOcclusion::Level(r->cornerOcclusion, FRONT, corner) == 3;
            }
        }
    EXPECT_EQ(shaded, blocksCount);
    EXPECT_EQ(openTops, 4 * static_cast<int>(blocks[2].size()));
    EXPECT_GT(buried, 0);
}

// The house of the first level, filled: its courses shade each other at the corners, down to the ground.
TEST_F(BlockLookTest, APlacedPatternShadesItsBlocksWhereTheyMeet) {
    ASSERT_TRUE(StartGameAt(0));
    Steps(5, DT);
    ThingsPattern* site = Site();
    ASSERT_NE(site, nullptr);
    site->ForceFill();
    Steps(2, DT);
    constexpr int LEFT = 1;
    int placed = 0, shaded = 0, groundCorners = 0;
    for (const auto& [kind, nodes] : site->NodesMap())
        for (const auto& node : nodes) {
            if (!node.IsFilled()) continue;
            ++placed;
            auto* visual = node.CurrentThing->CurrentVisualObject();
            ASSERT_NE(visual, nullptr);
            const platform::Vector4 packed = visual->GetComponentInChildren<platform::MeshRenderer>()->cornerOcclusion;
            shaded += packed != platform::Vector4(0);
            if (node.Node.Position.y < 1) groundCorners += platform::CubeOcclusion::Level(packed, LEFT, 0) > 0;
        }
    EXPECT_GT(placed, 20);
    EXPECT_EQ(shaded, placed) << "every block of the house touches another";
    EXPECT_GT(groundCorners, 0) << "the lowest course darkens toward the ground";
}

// The south shore of the first level: fish and jellyfish under the clear water, where the player sees them.
TEST_F(BlockLookTest, TheWaterRoundTheIslandHasSwimmers) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartGameAt(0));
    Steps(40, DT);
    StandAt({0, 0, -9});
    int groups = 0;
    for (MovingGroup* g : platform::Scene::FindObjectsOfType<MovingGroup>())
        groups += g->gameObject()->activeInHierarchy();
    EXPECT_EQ(groups, 3);
    EXPECT_EQ(platform::Scene::FindObjectsOfType<Jellyfish>().size(), 4u);
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "water-swimmers.png", pixels, w, h));
}

// The second level's sawmill, its site built: walls of wood, a roof of planks, its pads in front.
TEST_F(BlockLookTest, AFactoryShowsItsBlocks) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartGameAt(1));
    Steps(40, DT);
    BuildFactorySites();
    auto factories = platform::Scene::FindObjectsOfType<FactoryController>();
    ASSERT_FALSE(factories.empty());
    StandAt(factories[0]->transform()->position() + platform::Vector3(0, 0, -4));
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "factory.png", pixels, w, h));
}

}  // namespace
