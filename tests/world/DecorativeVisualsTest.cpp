/*
 * Checks a component that scrolls a texture and one that merges child meshes, in small scenes
 * built in code. The clock is manual and moves by the length given to each engine step, so offsets
 * can be worked out exactly. Both components are also tried on an object that lacks what they
 * need: the first stays idle, the second logs an error and leaves the child active.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/ui/Graphic.h"
#include "world/MeshCombiner.h"
#include "world/UVMaterialMover.h"

#include <memory>

using platform::GameObject;
using platform::MeshFilter;
using platform::Vector2;
using platform::Vector3;

namespace {

class DecorativeVisualsTest : public testing::Test {
protected:
    void SetUp() override { engine.SetClock(std::make_unique<platform::ManualClock>()); }

    // The parent is set first, so the position is taken relative to it; a null parent leaves the
    // cube without one.
    static GameObject* Cube(const char* name, Vector3 position, GameObject* parent) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform());
        go->transform()->SetLocalPosition(position);
        go->AddComponent<MeshFilter>()->SetSharedMesh(platform::PrimitiveMeshes::Cube());
        return go;
    }
    static bool Near(const Vector2& a, const Vector2& b) { return glm::length(a - b) < 1e-4f; }

    platform::Engine engine;
};

TEST_F(DecorativeVisualsTest, TheMoverScrollsInUnscaledTimeAndRestartsWhenEnabled) {
    GameObject* go = GameObject::Create("Clouds");
    go->AddComponent<platform::RawImage>();
    auto* mover = go->AddComponent<UVMaterialMover>();
    ASSERT_NE(mover->MovedMaterial(), nullptr);
    EXPECT_EQ(go->GetComponent<platform::RawImage>()->materialAsset.Get(), mover->MovedMaterial());
    platform::Time::SetTimeScale(0);  // paused
    for (int i = 0; i < 4; ++i)
        engine.Step(0.25);
    // Four steps of 0.25 s make one second and move both axes by 0.03, although the time scale is
    // 0; scaled time would leave the offset at 0.
    EXPECT_TRUE(Near(mover->offset, Vector2(0.03f)));
    EXPECT_TRUE(Near(mover->MovedMaterial()->GetTextureOffset("_MainTex"), Vector2(0.03f)));

    mover->SetEnabled(false);
    mover->SetEnabled(true);
    // Enabling resets the offset before another frame runs; the next 0.25 s then adds 0.03 * 0.25
    // = 0.0075.
    EXPECT_EQ(mover->offset, Vector2(0));
    engine.Step(0.25);
    EXPECT_TRUE(Near(mover->offset, Vector2(0.0075f)));
}

TEST_F(DecorativeVisualsTest, TheMoverWithoutARawImageDoesNothing) {
    auto* mover = GameObject::Create("Plain")->AddComponent<UVMaterialMover>();
    engine.Step(0.25);
    EXPECT_EQ(mover->MovedMaterial(), nullptr);
    EXPECT_EQ(mover->offset, Vector2(0));
}

TEST_F(DecorativeVisualsTest, TheCombinerMergesEverythingBeneathInWorldSpaceAndHidesTheParts) {
    GameObject* root = GameObject::Create("Wall");
    root->AddComponent<MeshFilter>();
    GameObject* left = Cube("Left", Vector3(-1, 0, 0), root);
    GameObject* right = Cube("Right", Vector3(2, 0, 0), root);
    GameObject* off = Cube("Off", Vector3(9, 0, 0), root);
    off->SetActive(false);
    root->AddComponent<MeshCombiner>();
    engine.Step(0.1);

    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    const platform::Mesh* merged = root->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_NE(merged, nullptr);
    const platform::Mesh* cube = platform::PrimitiveMeshes::Cube();
    EXPECT_EQ(merged->vertexCount(), 2 * cube->vertexCount());
    EXPECT_EQ(merged->triangles.size(), 2 * cube->triangles.size());
    // Unit cubes at x -1 and 2 reach from -1.5 to 2.5; including the inactive one at 9 would push
    // the maximum to 9.5.
    EXPECT_NEAR(merged->bounds().min().x, -1.5f, 1e-4f);
    EXPECT_NEAR(merged->bounds().max().x, 2.5f, 1e-4f);
}

TEST_F(DecorativeVisualsTest, TheCombinerWithoutItsOwnMeshHolderLogsAndLeavesThePartsAlone) {
    GameObject* root = GameObject::Create("Loose");
    GameObject* part = Cube("Part", Vector3(0), root);
    // Capturing starts before the combiner is added, so an error is caught whether it is logged
    // then or during the step.
    platform::LogCapture log;
    root->AddComponent<MeshCombiner>();
    engine.Step(0.1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "MeshCombiner"));
    EXPECT_TRUE(part->activeSelf());
}

}  // namespace
