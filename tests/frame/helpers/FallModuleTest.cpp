#include "frame/helpers/FallModule.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshBoxSource.h"

#include <gtest/gtest.h>

namespace {

using platform::Vector3;

class FallModuleTest : public ::testing::Test {
protected:
    platform::Transform* Character(const Vector3& at) {
        auto* go = platform::GameObject::Create("Character");
        go->transform()->SetPosition(at);
        return go->transform();
    }
    // A walkable box of 10 × 10 with its top at the height, its centre at x = 20.
    void Island(float top = 0) {
        auto* go = platform::GameObject::Create("Ground");
        go->transform()->SetPosition(Vector3(20, top - 0.5f, 0));
        go->transform()->SetLocalScale(Vector3(10, 1, 10));
        go->AddComponent<platform::NavMeshBoxSource>();
    }
    platform::Engine engine;
};

TEST_F(FallModuleTest, SwitchedOffNeverMoves) {
    FallModule fall;
    platform::Transform* t = Character(Vector3(0, 3, 0));
    fall.Initialize(t);
    t->SetPosition(Vector3(0, -100, 0));
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(fall.TrySave(1));
    EXPECT_EQ(t->position().y, -100);
}

// With the defaults a character that starts at height 3 counts as fallen below -16.5; it is checked every 0.7 s of
// passed time, and without a navigation point in reach it is lifted at its own x and z.
TEST_F(FallModuleTest, ChecksOnItsDelayAndLiftsBelowTheLimit) {
    FallModule fall;
    fall.use = true;
    platform::Transform* t = Character(Vector3(4, 3, 5));
    fall.Initialize(t);
    EXPECT_FLOAT_EQ(fall.StartYPosition(), 3.5f);
    EXPECT_FLOAT_EQ(fall.minYPosition, -16.5f);

    t->SetPosition(Vector3(4, -16.4f, 5));
    EXPECT_FALSE(fall.TrySave(0.1f)) << "first check, above the limit";
    t->SetPosition(Vector3(4, -17, 5));
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(fall.TrySave(0.1f)) << "0.7 s not yet passed";
    EXPECT_EQ(t->position().y, -17);
    EXPECT_TRUE(fall.TrySave(0.15f));
    EXPECT_EQ(t->position(), Vector3(4, 3.5f, 5));
}

TEST_F(FallModuleTest, FallenCharacterComesBackOntoTheNearestNavigationPoint) {
    Island();
    FallModule fall;
    fall.use = true;
    platform::Transform* t = Character(Vector3(20, 0, 0));
    fall.Initialize(t);
    t->SetPosition(Vector3(0, -40, 1));  // fell off the island's west side
    EXPECT_TRUE(fall.TrySave(0.01f));
    EXPECT_NEAR(t->position().x, 15, 1.0f) << "at the island's edge, less the walkers' margin";
    EXPECT_NEAR(t->position().z, 1, 0.6f);
    EXPECT_FLOAT_EQ(t->position().y, 0.5f);
}

// An island above the start height: brought back onto its top, not inside it at the start height.
TEST_F(FallModuleTest, ComesBackOntoAnIslandAboveTheStartHeight) {
    Island(6);
    FallModule fall;
    fall.use = true;
    platform::Transform* t = Character(Vector3(0, 0, 0));
    fall.Initialize(t);
    t->SetPosition(Vector3(18, -40, 1));  // fell through under the island
    EXPECT_TRUE(fall.TrySave(0.01f));
    EXPECT_NEAR(t->position().x, 18, 0.6f);
    EXPECT_FLOAT_EQ(t->position().y, 6.5f);
}

}  // namespace
