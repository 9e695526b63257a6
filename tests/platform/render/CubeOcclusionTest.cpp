/*
 * Checks the shading level, 0 to 3, that solid neighbours give to a corner of a cube's face.
 * Neighbours are given as offsets from the cube. Every case is read both directly from the
 * neighbour test and from its packed Vector4, so the two forms must agree.
 */
#include <gtest/gtest.h>

#include "platform/render/CubeOcclusion.h"

#include <set>
#include <tuple>

using platform::CubeOcclusion;

namespace {

using Offsets = std::set<std::tuple<int, int, int>>;

CubeOcclusion::Solid Around(const Offsets& solid) {
    // Captures the set by value, because the returned function outlives the temporary passed in.
    return [solid](int dx, int dy, int dz) { return solid.count({dx, dy, dz}) > 0; };
}

constexpr int BOTTOM = 0, LEFT = 1, FRONT = 2, TOP = 5;

TEST(CubeOcclusionTest, CornersDarkenByTheBlocksBesideAndAcrossThem) {
    struct Case {
        const char* what;
        Offsets solid;
        int face, corner, level;
    };
    // Top corner 3 is the +x, +z one: its neighbours above are (1, 1, 0), (0, 1, 1) and across (1, 1, 1).
    const Case cases[] = {
        {"alone", {}, TOP, 3, 0},
        {"one beside", {{1, 1, 0}}, TOP, 3, 1},
        {"one across", {{1, 1, 1}}, TOP, 3, 1},
        {"beside and across", {{1, 1, 0}, {1, 1, 1}}, TOP, 3, 2},
        {"both beside: a crease", {{1, 1, 0}, {0, 1, 1}}, TOP, 3, 3},
        {"the other corner is open", {{1, 1, 0}, {0, 1, 1}}, TOP, 0, 0},
        {"a block level with the cube does not shade its top", {{1, 0, 0}, {0, 0, 1}}, TOP, 3, 0},
        {"a wall's course: the front's lower corners under the block in front below", {{0, -1, 1}}, FRONT, 0, 1},
        {"the front's upper corners stay open", {{0, -1, 1}}, FRONT, 2, 0},
        {"the left side beside the floor", {{-1, -1, 0}}, LEFT, 0, 1},
        {"the bottom against blocks below", {{1, -1, 0}, {0, -1, 1}}, BOTTOM, 3, 3},
    };
    // Neighbours beside and across add one each, but two beside give 3 even with the one across
    // open. Top corner 0 stays at 0 with blocks towards +x and +z, which makes it the -x, -z
    // corner.
    for (const Case& c : cases) {
        EXPECT_EQ(CubeOcclusion::Level(Around(c.solid), c.face, c.corner), c.level) << c.what;
        EXPECT_EQ(CubeOcclusion::Level(CubeOcclusion::Pack(Around(c.solid)), c.face, c.corner), c.level) << c.what;
    }
}

TEST(CubeOcclusionTest, APackedCubeKeepsEveryCornerAndAnOpenCubePacksToZero) {
    EXPECT_EQ(CubeOcclusion::Pack(Around({})), platform::Vector4(0));
    // Buried: every corner of every face in a crease.
    const auto buried = [](int, int, int) { return true; };
    const platform::Vector4 packed = CubeOcclusion::Pack(buried);
    for (int face = 0; face < 6; ++face)
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_EQ(CubeOcclusion::Level(packed, face, corner), 3) << face << " " << corner;
    // Level 3 is two set bits, so twelve corners fill 24 bits: 16777215. A float holds whole
    // numbers exactly up to 2^24, so a component has no room for a thirteenth corner.
    EXPECT_EQ(packed.x, static_cast<float>((1 << 24) - 1)) << "exact in a float";
}

}  // namespace
