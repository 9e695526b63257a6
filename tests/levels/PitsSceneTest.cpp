#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "world/mining/VerticalMiningZoneSolid.h"
#include "world/traversal/Stairs.h"
#include "world/traversal/StairsComponent.h"

namespace {

using platform::Vector3;

// The test level of a stone pit as the game starts it with --scene Pits: the pit is full, its ladder stands at the
// near wall and the player digs it by standing on it.
class PitsSceneTest : public LevelRoad {
protected:
    static VerticalMiningZoneSolid* Pit() { return platform::Scene::FindObjectOfType<VerticalMiningZoneSolid>(); }
    void WalkTo(const Vector3& to, int limit = 400) {
        for (int i = 0; i < limit && glm::distance(PlayerPosition(), to) > 0.3f; ++i) {
            pilot.Steer(PlayerPosition(), to, 0.1f);
            engine.Step(DT);
        }
        pilot.Release();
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
    EXPECT_LT(pit->FilledCount(), 48);
    EXPECT_GT(Backpack()->Count(), before);
    // Whatever was dug, the layers below the open one are untouched.
    for (int layer = pit->OpenLayer() + 1; layer < 3; ++layer)
        EXPECT_EQ(pit->BlocksCount()[layer], 16) << "layer " << layer;
}

// What the player sees: the pit with its ladder, then dug into; the frames go to out/.
TEST_F(PitsSceneTest, ScreenshotsOfThePit) {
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
