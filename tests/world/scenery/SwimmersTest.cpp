/*
 * Checks two kinds of swimmers under a hand-driven clock: a jellyfish that rises by strokes and
 * sinks back, and groups that are spawned and removed around the player's view. Both run on
 * physics steps of fixed length and a seeded random source, so a count of steps stands for a known
 * time. The group tests let the controller spawn its groups in one step; the removal test then
 * changes their positions and remembered distances directly and calls the check itself.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "world/scenery/Jellyfish.h"
#include "world/scenery/MovingGroup.h"
#include "world/scenery/MovingGroupController.h"

#include <memory>

using platform::GameObject;
using platform::Vector3;

namespace {

TEST(SwimmersMathTest, OffsetsHoldToTheRangeByAbsoluteValuesAndDistancesRoundToTenths) {
    struct Case {
        float newP, centerP, max, expected;
    };
    // The offset compares absolute values: -2 is 3 from the centre 1, but |-2| - |1| = 1 is within
    // 2, so it is kept. For -4 the difference is 3 and the result becomes 1 - 2 = -1; for 5 it
    // becomes 1 + 2 = 3.
    for (const Case& c : {Case{5, 1, 2, 3}, Case{2, 1, 2, 2}, Case{-2, 1, 2, -2}, Case{-4, 1, 2, -1}})
        EXPECT_FLOAT_EQ(Jellyfish::GetFloatOffset(c.newP, c.centerP, c.max), c.expected) << c.newP;
    // Halves go to the even tenth: 2.5 tenths give 2, and 3.5 give 4.
    EXPECT_FLOAT_EQ(MovingGroup::RounfTo1DP(0.25f), 0.2f);
    EXPECT_FLOAT_EQ(MovingGroup::RounfTo1DP(0.35f), 0.4f);
    EXPECT_FLOAT_EQ(MovingGroup::RounfTo1DP(12.34f), 12.3f);
}

class SwimmersTest : public testing::Test {
protected:
    void SetUp() override {
        engine.SetClock(std::make_unique<platform::ManualClock>());
        platform::Random::Seed(11);
    }
    void FixedSteps(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(platform::Time::fixedDeltaTime());
    }
    platform::Engine engine;
};

TEST_F(SwimmersTest, AJellyfishStrokesUpUntilItHasRisenMaxHeightThenSinksBackNearItsStart) {
    GameObject* go = GameObject::Create("Jelly");
    go->SetActive(false);
    go->transform()->SetPosition({1, -2, 3});
    auto* jelly = go->AddComponent<Jellyfish>();
    jelly->strokeForce = 2;
    jelly->maxHeight = 5;
    jelly->goDownSpeed = 2;
    jelly->randomRotation = {-0.8f, 0.8f};
    jelly->availableRange = {0.5f, 0.5f};
    jelly->strokeForceCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    go->SetActive(true);
    FixedSteps(1);
    ASSERT_EQ(jelly->curState, Jellyfish::MovingState::None);

    // The stroke curve ends at 1 s; the two extra steps make up for the truncated division and let
    // the stroke finish.
    const int stepsAStroke = static_cast<int>(1 / platform::Time::fixedDeltaTime()) + 2;  // a 1 s stroke
    // Strokes add up: 2 and 4 stay below the maxHeight of 5, then the third reaches about 6 and
    // turns the jellyfish down.
    for (int stroke = 1; stroke <= 2; ++stroke) {
        jelly->OnStroke();
        EXPECT_EQ(jelly->curState, Jellyfish::MovingState::Up);
        FixedSteps(stepsAStroke);
        EXPECT_EQ(jelly->curState, Jellyfish::MovingState::None) << "below the top, it waits for the next stroke";
        EXPECT_NEAR(jelly->curHeight(), 2.0f * stroke, 0.05f) << "each stroke rises its force";
    }
    jelly->OnStroke();
    FixedSteps(stepsAStroke);
    ASSERT_EQ(jelly->curState, Jellyfish::MovingState::Down) << "risen past maxHeight";
    const Vector3 top = go->transform()->position();
    // The start is at y = -2, so top.y + 2 is the height to sink; divided by the goDownSpeed of 2
    // that is about 6 / 2 = 3 s, plus a margin of three steps.
    FixedSteps(static_cast<int>((top.y + 2) / 2 / platform::Time::fixedDeltaTime()) + 3);
    EXPECT_EQ(jelly->curState, Jellyfish::MovingState::None);
    const Vector3 p = go->transform()->position();
    EXPECT_NEAR(p.y, -2, 1e-4f) << "back at its start height";
    EXPECT_LE(std::abs(p.x - 1), 0.5f + 1e-4f);
    EXPECT_LE(std::abs(p.z - 3), 0.5f + 1e-4f);
}

class MovingGroupsTest : public SwimmersTest {
protected:
    void SetUp() override {
        SwimmersTest::SetUp();
        auto t = std::make_unique<platform::Template>();
        t->root = platform::Json::parse(R"({"name": "School", "components": [{"type": "MovingGroup"}]})");
        t->file = "Tests/School";
        school = t.get();
        platform::Resources::Add("Tests/School", std::move(t));

        GameObject* camGo = GameObject::Create("Camera");
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0, 13, -9});
        // Looking down at 52 degrees from a height of 13, the camera's centre line meets y = 0
        // near z = 1.2, so the player at the origin is in view.
        camGo->transform()->SetEulerAngles({52, 0, 0});
        camGo->AddComponent<platform::Camera>();
        player = GameObject::Create("Player");

        GameObject* go = GameObject::Create("Swimmers");
        go->SetActive(false);
        controller = go->AddComponent<MovingGroupController>();
        controller->characterTransform = player->transform();
        MovingGroupController::GroupInfo fish;
        fish.GroupsOnScreen = 3;
        // Equal bounds leave a single possible height, which the exact check of y relies on.
        fish.YBorder = {-1, -1};
        fish.XOfsset = {3, 4};
        fish.ZOfsset = {3, 4};
        fish.AvailableGroups = {school};
        controller->groups = {fish};
        go->SetActive(true);
    }
    std::vector<platform::Ref<MovingGroup>>& Current() { return controller->groups[0].CurrentGroups; }
    // A group parked out of view at a distance d from the player, standing still, last seen at lastDistance.
    void Park(MovingGroup* g, float lastDistance, float maxDistance) {
        g->transform()->SetPosition({60, -1, 0});
        g->SetSpeed(0);
        g->lastDistance = lastDistance;
        g->SetMaxDistance(maxDistance);
    }

    platform::Template* school = nullptr;
    GameObject* player = nullptr;
    MovingGroupController* controller = nullptr;
};

TEST_F(MovingGroupsTest, GroupsStartOutOfViewFacingThePlayerAndStayAtTheirCount) {
    FixedSteps(1);
    ASSERT_EQ(Current().size(), 3u);
    for (auto& g : Current()) {
        ASSERT_TRUE(g);
        const Vector3 p = g->transform()->position();
        EXPECT_FLOAT_EQ(p.y, -1) << "at the drawn height itself";
        EXPECT_GE(g->Speed(), 2);
        EXPECT_LE(g->Speed(), 4);
        EXPECT_NEAR(g->MaxDistance(), 1.05f * glm::length(p), 0.5f);
    }
    EXPECT_FALSE(controller->IsOutOfRange({0, 0, 0})) << "the player is in view";
    EXPECT_TRUE(controller->IsOutOfRange({60, -1, 0}));
}

TEST_F(MovingGroupsTest, OutOfViewGroupsGoWhenMovingAwayOrTooFarAndAreReplacedNextStep) {
    FixedSteps(1);
    ASSERT_EQ(Current().size(), 3u);
    // Raw pointers are kept because the list is emptied later; the objects themselves go back to
    // the pool and can still be asked for their state.
    MovingGroup* a = Current()[0].Get();
    MovingGroup* b = Current()[1].Get();
    MovingGroup* c = Current()[2].Get();
    // The parked spot is about 60.008 from the player, which is 60.0 when rounded to tenths; that
    // is why lastDistance can be compared with 60.
    const float d = 60;
    Park(a, d + 1, 1000);  // coming closer: kept
    Park(b, d + 1, 1000);
    Park(c, d + 1, 1000);
    controller->TryDestroyGroups();
    EXPECT_EQ(Current().size(), 3u) << "out of view but coming closer";
    EXPECT_FLOAT_EQ(a->lastDistance, d);

    Park(a, d - 1, 1000);   // moving away: goes
    Park(b, d - 1, 1000);   // the next one in the same check goes too
    Park(c, d + 1, d - 1);  // coming closer but past 1.05 × its start: goes
    controller->TryDestroyGroups();
    EXPECT_TRUE(Current().empty());
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "back in the pool";
    EXPECT_EQ(controller->destroyTimer, 0);

    FixedSteps(1);
    EXPECT_EQ(Current().size(), 3u) << "replaced in the next physics step";
}

}  // namespace
