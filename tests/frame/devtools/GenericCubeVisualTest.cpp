/*
 * Checks the cube mesh helper against a hand-written face table, then the controller that draws
 * such cubes in instanced batches. The helper tests go from the raw arrays to whole meshes and
 * then to a clone with changed texture coordinates, and all of them index corners as four times
 * the face plus the corner. The controller test activates one object, inspects the meshes and
 * matrices it built, steps the engine once and reads the queued draws back through a camera's
 * frame. Its object gets position and material before activation, and the draw queue is emptied
 * before and after the measured step.
 */
#include <gtest/gtest.h>

#include "frame/devtools/GenericCubeVisualController.h"
#include "frame/devtools/GenericCubeVisualHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderFrame.h"

#include <memory>
#include <set>
#include <utility>

using platform::Vector2;
using platform::Vector3;

namespace {

// Half the edge of a unit cube centred on the origin, so the corners lie at plus or minus h and
// the mesh bounds must report h as their extents.
constexpr float h = 0.5f;

// The cube's faces as the kit lays them out: corners, normal and face-sheet coordinates in order.
struct FaceRow {
    const char* face;
    Vector3 corners[4];
    Vector3 normal;
    Vector2 uv[4];
};
// Row order is part of the check: row f describes vertices 4f to 4f + 3, so the top face, last in
// the table, owns vertices 20 to 23. Left and right share one quarter of the sheet, front and back
// another, while bottom and top each have their own.
const FaceRow kFaces[] = {
    {"bottom",
     {{-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}},
     {0, -1, 0},
     {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0.5f}}},
    {"left",
     {{-h, h, -h}, {-h, h, h}, {-h, -h, h}, {-h, -h, -h}},
     {-1, 0, 0},
     {{0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {0.5f, 0}}},
    {"front",
     {{-h, h, h}, {h, h, h}, {h, -h, h}, {-h, -h, h}},
     {0, 0, 1},
     {{1, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {1, 0}}},
    {"back",
     {{h, h, -h}, {-h, h, -h}, {-h, -h, -h}, {h, -h, -h}},
     {0, 0, -1},
     {{1, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {1, 0}}},
    {"right",
     {{h, h, h}, {h, h, -h}, {h, -h, -h}, {h, -h, h}},
     {1, 0, 0},
     {{0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {0.5f, 0}}},
    {"top", {{-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}}, {0, 1, 0}, {{0.5f, 1}, {0.5f, 0.5f}, {1, 0.5f}, {1, 1}}},
};

TEST(GenericCubeVisualHelperTest, TheCubeHasTwentyFourCornersOnTheFaceSheetAndTwoTrianglesAFace) {
    const auto vertices = GenericCubeVisualHelper::GetVertices();
    const auto normals = GenericCubeVisualHelper::GetNormals();
    const auto uv = GenericCubeVisualHelper::GetUvs({1, 1}, {0, 0});
    const auto triangles = GenericCubeVisualHelper::GetTriangles();
    // The sizes are asserted, not just expected, because the loops below index up to vertex 23 and
    // triangle entry 35 without any further check.
    ASSERT_EQ(vertices.size(), 24u);
    ASSERT_EQ(normals.size(), 24u);
    ASSERT_EQ(uv.size(), 24u);
    ASSERT_EQ(triangles.size(), 36u);
    for (int f = 0; f < 6; ++f) {
        const uint32_t b = 4 * f;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(vertices[b + k], kFaces[f].corners[k]) << kFaces[f].face << " corner " << k;
            EXPECT_EQ(normals[b + k], kFaces[f].normal) << kFaces[f].face;
            EXPECT_EQ(uv[b + k], kFaces[f].uv[k]) << kFaces[f].face << " corner " << k;
        }
        // Both triangles share the diagonal from corner 3 to corner 1. For the left face b is 4,
        // which gives 7, 5, 4 and 7, 6, 5.
        const uint32_t expected[6] = {b + 3, b + 1, b, b + 3, b + 2, b + 1};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(triangles[6 * f + k], expected[k]) << kFaces[f].face;
        // Front faces wind so that the normal comes out of the cube.
        const Vector3 a = vertices[b + 3], c = vertices[b + 1], d = vertices[b];
        // For the bottom face c - a is (1, 0, 1) and d - a is (0, 0, 1); their cross product (0,
        // -1, 0) agrees with the normal, so the dot product is 1. Swapping two indices would turn
        // the sign.
        EXPECT_GT(glm::dot(glm::cross(c - a, d - a), kFaces[f].normal), 0) << kFaces[f].face;
    }
}

TEST(GenericCubeVisualHelperTest, GeneratedMeshesMoveTheirCoordinatesIntoOneCell) {
    auto base = GenericCubeVisualHelper::GenerateCubeMesh({1, 1}, {0, 0});
    for (int f = 0; f < 6; ++f)
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(base->uv[4 * f + k], kFaces[f].uv[k]);
            // Normals of the finished mesh get a small tolerance, whereas the helper's own array
            // is compared exactly above.
            EXPECT_NEAR(glm::distance(base->normals[4 * f + k], kFaces[f].normal), 0, 1e-5f);
        }
    EXPECT_EQ(base->bounds().extents, Vector3(h));

    // The first argument scales the sheet coordinates and the second shifts them. The top face
    // spans 0.5 to 1 both ways, so across it becomes 0.5 + 0.5 * 0.5 = 0.75 up to 1, and upwards
    // 0.25 up to 0.5.
    auto cell = GenericCubeVisualHelper::GenerateCubeMesh({0.5f, 0.5f}, {0.5f, 0});
    // The limits start far outside the sheet so that the first corner replaces them all.
    float uLo = 1e9f, uHi = -1e9f, vLo = 1e9f, vHi = -1e9f;
    for (int k = 20; k < 24; ++k) {
        uLo = std::min(uLo, cell->uv[k].x), uHi = std::max(uHi, cell->uv[k].x);
        vLo = std::min(vLo, cell->uv[k].y), vHi = std::max(vHi, cell->uv[k].y);
    }
    EXPECT_EQ(std::make_pair(uLo, uHi), std::make_pair(0.75f, 1.0f)) << "top face across";
    EXPECT_EQ(std::make_pair(vLo, vHi), std::make_pair(0.25f, 0.5f)) << "top face up";
}

TEST(GenericCubeVisualHelperTest, CloningWithOtherCoordinatesLeavesTheOriginalAlone) {
    auto original = GenericCubeVisualHelper::GenerateCubeMesh({1, 1}, {0, 0});
    // A copy taken before the clone is made; a reference would follow any change to the mesh and
    // the comparison could not fail.
    const auto before = original->uv;
    const uint64_t version = original->Version();
    auto copy = GenericCubeVisualHelper::CloneWithUvChanges(*original, {0.25f, 0.5f}, {0.5f, 0.25f});
    EXPECT_EQ(original->uv, before);
    EXPECT_EQ(original->Version(), version);
    EXPECT_EQ(copy->vertices, original->vertices);
    EXPECT_EQ(copy->triangles, original->triangles);
    // Corner 0 of the bottom face, (0.5, 0.5), has to land on (0.5 + 0.25 * 0.5, 0.25 + 0.5 * 0.5)
    // = (0.625, 0.5).
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(copy->uv[i], Vector2(0.5f, 0.25f) + Vector2(0.25f, 0.5f) * before[i]) << i;
}

TEST(GenericCubeVisualControllerTest, FourCellsOfFiveHundredPlacementsAndFortyCubesDrawnAFrame) {
    platform::Engine engine;
    engine.SetClock(std::make_unique<platform::ManualClock>());
    platform::Random::Seed(3);
    platform::Material material;
    auto* go = platform::GameObject::Create("Cubes");
    // Kept inactive until position and material are set, since the meshes and placements are
    // expected right after activation, without an engine step, and are centred on the object's
    // position.
    go->SetActive(false);
    go->transform()->SetPosition({10, 0, 0});
    auto* kit = go->AddComponent<GenericCubeVisualController>();
    kit->oneMaterial = &material;
    go->SetActive(true);

    const Vector2 offsets[] = {{0, 0}, {0, 0.5f}, {0.5f, 0}, {1, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(kit->meshes[i], nullptr);
        // Vertex 0 has sheet coordinates (0.5, 0.5), halved to (0.25, 0.25). Mesh 3 therefore
        // starts at (1.25, 0.75), beyond 1 across the sheet.
        EXPECT_EQ(kit->meshes[i]->uv[0], offsets[i] + 0.5f * kFaces[0].uv[0]) << "mesh " << i;
        ASSERT_EQ(kit->matrices[i].size(), 500u);
        for (const platform::Matrix4& m : kit->matrices[i]) {
            // Matrices are stored by column: column 3 is the translation, and the length of column
            // 0 is the scale along x, which a rotation leaves unchanged.
            EXPECT_LE(glm::distance(Vector3(m[3]), Vector3(10, 0, 0)), 5.0f + 1e-4f);
            EXPECT_NEAR(glm::length(Vector3(m[0])), 0.2f, 1e-5f);
        }
    }

    // Empties the queue first, so that the counts below come from this single step.
    platform::Graphics::ClearQueue();
    engine.Step(1.0 / 60);
    auto* camGo = platform::GameObject::Create("Camera");
    auto* camera = camGo->AddComponent<platform::Camera>();
    platform::RenderFrame frame;
    platform::Graphics::AddQueuedTo(frame, *camera);
    ASSERT_EQ(frame.BatchCount(), 4u) << "one instanced draw a mesh";
    size_t cubes = 0;
    std::set<const platform::Mesh*> meshes;
    for (size_t b = 0; b < frame.BatchCount(); ++b) {
        cubes += frame.batches[b].instances.size();
        meshes.insert(frame.batches[b].mesh);
        EXPECT_TRUE(frame.batches[b].castShadows && frame.batches[b].receiveShadows);
    }
    // Ten cubes for each of the four meshes, although 500 placements are held for each.
    EXPECT_EQ(cubes, 40u);
    EXPECT_EQ(meshes.size(), 4u);
    EXPECT_EQ(frame.batches[0].instances[3].model, kit->matrices[0][3]) << "the first ten placements";
    // The queue is reached through static calls and belongs to no object of this test, so it is
    // emptied again before the local material goes away.
    platform::Graphics::ClearQueue();
}

}  // namespace
