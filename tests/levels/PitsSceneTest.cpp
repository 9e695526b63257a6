/*
 * Starts the Pits scene and checks its three-layer pit by playing it: digging from above, climbing
 * the ladder out and back, and taking screenshots. The walking helpers steer the pilot and step
 * the engine by DT until a goal or a step limit is reached, then release the stick. The ground
 * lies at height 0 and the floor at -3, which the height checks rely on.
 */
#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UnitMovementStatesController.h"
#include "world/mining/VerticalMiningZoneSolid.h"
#include "world/traversal/Stairs.h"
#include "world/traversal/StairsComponent.h"

namespace {

using platform::Vector3;

// The test level of a stone pit as the game starts it with --scene Pits: the pit is full, its ladder stands at the
// far wall and the player digs it by standing on it.
class PitsSceneTest : public LevelRoad {
protected:
    static VerticalMiningZoneSolid* Pit() { return platform::Scene::FindObjectOfType<VerticalMiningZoneSolid>(); }
    // Running out of steps is not reported; the caller sees it only in its later checks. The
    // distance includes height, so the target must lie at the level the player walks on.
    void WalkTo(const Vector3& to, int limit = 400) {
        for (int i = 0; i < limit && glm::distance(PlayerPosition(), to) > 0.3f; ++i) {
            pilot.Steer(PlayerPosition(), to, 0.1f);
            engine.Step(DT);
        }
        pilot.Release();
    }
    template <class P>
    bool WalkUntil(const Vector3& to, P done, int limit = 600) {
        // The condition is tested before each step, so one that already holds moves nobody. It is
        // asked again after the release, which makes running out of steps return false.
        for (int i = 0; i < limit && !done(); ++i) {
            pilot.Steer(PlayerPosition(), to, 0.1f);
            engine.Step(DT);
        }
        pilot.Release();
        return done();
    }
};

TEST_F(PitsSceneTest, PitStartsFullWithItsLadderAndIsDugFromTheTop) {
    ASSERT_TRUE(StartGame("Pits"));
    VerticalMiningZoneSolid* pit = Pit();
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(pit->BlocksCount(), (std::vector<int>{16, 16, 16}));
    ASSERT_NE(pit->PlacedStairs(), nullptr);
    auto* stairs = pit->PlacedStairs()->GetComponentInChildren<Stairs>();
    ASSERT_NE(stairs, nullptr);
    ASSERT_TRUE(stairs->HasEnds());
    EXPECT_TRUE(stairs->TopStairsComponent()->ForbidChangeZone());
    EXPECT_TRUE(stairs->BottomStairsComponent()->ForbidChangeZone());
    EXPECT_NEAR(stairs->TopTransform()->position().y, 0, 1e-4f);
    EXPECT_NEAR(stairs->BottomTransform()->position().y, -3, 1e-4f);

    WalkTo({2, 0, 2});
    const int before = Backpack()->Count();
    Steps(400, DT);
    EXPECT_GT(pit->BlocksCount()[1], 0) << "player at " << PlayerPosition().x << " " << PlayerPosition().y << " "
                                        << PlayerPosition().z;
    // 48 is the full pit, three layers of 16 blocks.
    EXPECT_LT(pit->FilledCount(), 48);
    EXPECT_GT(Backpack()->Count(), before);
    // Whatever was dug, the layers below the open one are untouched.
    for (int layer = pit->OpenLayer() + 1; layer < 3; ++layer)
        EXPECT_EQ(pit->BlocksCount()[layer], 16) << "layer " << layer;
}

// Dug out, the pit is left by its ladder: up from the floor onto the ground, and back down.
TEST_F(PitsSceneTest, TheLadderCarriesThePlayerOutOfTheEmptyPitAndBackIn) {
    ASSERT_TRUE(StartGame("Pits"));
    VerticalMiningZoneSolid* pit = Pit();
    ASSERT_NE(pit, nullptr);
    // Switched off before the blocks go, so the pit stays empty for the whole climb.
    pit->autoRespawn = false;
    pit->DestroyAllBlocks();
    auto* stairs = pit->PlacedStairs()->GetComponentInChildren<Stairs>();
    const Vector3 bottom = stairs->BottomTransform()->position();
    const Vector3 top = stairs->TopTransform()->position();
    Player()->GetComponent<PlayerMovement>()->TeleportTo(bottom - Vector3(0, 0, 2.5f));
    Steps(20, DT);
    ASSERT_LT(PlayerPosition().y, -2.8f) << "on the pit's floor";

    PlayerMovement* movement = Player()->PlayerMovement();
    auto* states = Player()->GetComponent<UnitMovementStatesController>();
    // The target lies 3 units past the ladder's top, so the pilot keeps pushing through the climb
    // and off its end.
    const Vector3 beyondTop = top + Vector3(0, 0, 3);
    // Waiting for the climb to begin must come first: on the floor the player is not climbing
    // either, so the wait for its end would succeed at once.
    ASSERT_TRUE(WalkUntil(beyondTop, [&] { return movement->IsVerticalMovementModule(); }));
    EXPECT_TRUE(states->IsClimb());
    ASSERT_TRUE(WalkUntil(beyondTop, [&] { return !movement->IsVerticalMovementModule(); }))
        << "player at " << PlayerPosition().x << " " << PlayerPosition().y << " " << PlayerPosition().z;
    EXPECT_FALSE(states->IsClimb());
    EXPECT_GT(PlayerPosition().y, -0.1f) << "up on the ground";
    // 1.2 units past the top is well short of the target at 3, so the player is still walking when
    // this holds.
    ASSERT_TRUE(WalkUntil(beyondTop, [&] { return PlayerPosition().z > top.z + 1.2f; }));
    EXPECT_GT(PlayerPosition().y, -0.1f) << "walks off on the ground";

    const Vector3 floor = bottom - Vector3(0, 0, 3);
    ASSERT_TRUE(WalkUntil(floor, [&] { return movement->IsVerticalMovementModule(); }));
    ASSERT_TRUE(WalkUntil(floor, [&] { return !movement->IsVerticalMovementModule(); }));
    EXPECT_LT(PlayerPosition().y, -2.8f) << "back on the floor";
}

// What the player sees: the pit with its ladder, then dug into; the frames go to out/.
TEST_F(PitsSceneTest, ScreenshotsOfThePit) {
    // The window is opened before the scene starts, and without a GL context the test is skipped
    // rather than failed.
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartGame("Pits"));
    Steps(30, DT);
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "pit-full.png", pixels, width, height));
    WalkTo({2, 0, 2});
    Steps(600, DT);
    ASSERT_TRUE(TakeScreenshot(engine, DT, "pit-dug.png", pixels, width, height));
}

}  // namespace
