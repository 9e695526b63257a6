#include "LevelRoad.h"
#include "platform/input/InputScript.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

class FallRescueTest : public LevelRoad {};

// Level 1 as it starts: the player walks off the island's south edge with the S key held, falls, and is brought
// back onto the island's ground, where play goes on.
TEST_F(FallRescueTest, PlayerWhoWalksOffTheIslandComesBack) {
    ASSERT_TRUE(StartGameAt(0));
    platform::LogCapture log;
    const long f = platform::Time::frameCount();
    auto script = std::make_unique<platform::InputScript>();
    ASSERT_TRUE(script->Parse(fmt::format("f{} keydown S\nf{} keyup S\n", f + 1, f + 100), "fall"));
    engine.AddSystem(std::move(script));
    float lowest = PlayerPosition().y;
    bool rescued = false;
    for (int i = 0; i < 400 && !rescued; ++i) {
        engine.Step(DT);
        lowest = std::min(lowest, PlayerPosition().y);
        rescued = lowest < -19.5f && PlayerPosition().y > -0.1f;
    }
    ASSERT_TRUE(rescued) << "lowest " << lowest;
    Steps(50, DT);
    const platform::Vector3 at = PlayerPosition();
    EXPECT_NEAR(at.y, 0, 0.05f) << "standing on the ground";
    EXPECT_LE(std::abs(at.x), 8.0f);
    EXPECT_LE(std::abs(at.z), 10.0f);
    EXPECT_TRUE(InGame());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

}  // namespace
