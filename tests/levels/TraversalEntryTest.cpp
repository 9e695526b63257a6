#include "LevelRoad.h"

#include <string>

namespace {

using platform::Vector3;

struct EntryCase {
    const char* name;
    Vector3 centre;  // of the pad or the cabin, in the Terraces scene
    float half;      // half the width of what the player sees of it
};

// The test level of two terraces: a player who walks onto a teleport's pad or into an elevator's cabin and stops as
// soon as he stands on its edge is taken at once. Before, the triggers were narrower than the pad and the cabin:
// standing on their edge did nothing until a second push.
class TraversalEntryTest : public LevelRoad, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TraversalEntryTest, StandingOnTheEdgeIsEnough) {
    ASSERT_TRUE(StartGame("Terraces"));
    Steps(20, DT);
    const EntryCase& c = GetParam();
    const float radius = Player()->PlayerMovement()->GetCharacterController()->radius();
    const Vector3 edge = c.centre - Vector3(0, 0, c.half + radius - 0.08f);
    Player()->GetComponent<PlayerMovement>()->TeleportTo(edge - Vector3(0, 0, 2));
    Steps(10, DT);
    const auto held = [] { return Player()->PlayerMovement()->DisableMovement.Value(); };
    for (int i = 0; i < 200 && !held() && PlayerPosition().z < edge.z; ++i) {
        pilot.Steer(PlayerPosition(), edge + Vector3(0, 0, 1), 0.01f);
        engine.Step(DT);
    }
    pilot.Release();
    EXPECT_TRUE(StepUntil(held, static_cast<int>(0.5 / DT)))
        << "standing "
        << glm::distance(Vector3(PlayerPosition().x, 0, PlayerPosition().z), Vector3(c.centre.x, 0, c.centre.z))
        << " from its middle";
}

INSTANTIATE_TEST_SUITE_P(Terraces, TraversalEntryTest,
                         ::testing::Values(EntryCase{"teleport", {6, 0, -3}, 0.7f},
                                           EntryCase{"elevator", {0, 0, 0.9f}, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Up by the elevator, a few steps out of the upper cabin and straight back in: the ride down starts at once.
TEST_F(TraversalEntryTest, BackIntoTheCabinRightAfterARideTakesThePlayerBack) {
    ASSERT_TRUE(StartGame("Terraces"));
    Steps(20, DT);
    const auto held = [] { return Player()->PlayerMovement()->DisableMovement.Value(); };
    for (int i = 0; i < 300 && !held(); ++i) {
        pilot.Steer(PlayerPosition(), {0, 0, 0.9f}, 0.05f);
        engine.Step(DT);
    }
    pilot.Release();
    ASSERT_TRUE(StepUntil([&] { return !held(); }, 400));
    ASSERT_GT(PlayerPosition().y, 2.9f);
    const Vector3 cabin = PlayerPosition();
    for (int i = 0; i < 40; ++i) {
        pilot.Steer(PlayerPosition(), cabin + Vector3(0, 0, 2.5f), 0.05f);
        engine.Step(DT);
    }
    int frames = 0;
    for (; frames < 200 && !held(); ++frames) {
        pilot.Steer(PlayerPosition(), cabin, 0.05f);
        engine.Step(DT);
    }
    pilot.Release();
    EXPECT_TRUE(held()) << "not taken after " << frames * DT << " s";
}

}  // namespace
