/*
 * Checks ray casts, picking and sphere overlaps against a fixed row of boxes along +z. Each test
 * builds its own Lane, queries it through the static Physics functions, and compares object names
 * or pointers with what should be met. The queries run without stepping the engine, so they must
 * see objects as they stand at that moment.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

#include <algorithm>

using namespace platform;
using namespace physics_test;

namespace {

// Along +z from the origin: a box at 3 (layer 0), a trigger at 6, a box at 9 on layer 5 and one at 12 on the
// layer that default queries leave out.
struct Lane {
    // Members are built in the order they are declared, so the engine has to stay first: the boxes
    // below need it to exist.
    Engine engine;
    GameObject* near = MakeBox("Near", Vector3(0, 0, 3), Vector3(1));
    GameObject* trigger = MakeBox("Trigger", Vector3(0, 0, 6), Vector3(1), true);
    GameObject* far = MakeBox("Far", Vector3(0, 0, 9), Vector3(1));
    GameObject* hidden = MakeBox("Hidden", Vector3(0, 0, 12), Vector3(1));
    Lane() {
        far->SetLayer(5);
        hidden->SetLayer(Physics::IgnoreRaycastLayer);
    }
};

// Keeps the order of the hits, so comparing names also checks the sorting by distance.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits)
        out.push_back(h.collider->gameObject()->Name());
    return out;
}

}  // namespace

TEST(PhysicsQueries, RaycastAllIsSortedAndHonoursMasksAndTriggers) {
    Lane lane;
    Ray ray(Vector3(0), Vector3(0, 0, 1));
    auto all = Physics::RaycastAll(ray);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Near", "Trigger", "Far"}));
    ASSERT_EQ(all.size(), 3u);
    // The box at z = 3 has edge 1, so its near face is at 2.5, and the normal there points back at
    // the ray.
    EXPECT_NEAR(all[0].distance, 2.5f, 1e-3f);
    EXPECT_NEAR(all[0].point.z, 2.5f, 1e-3f);
    EXPECT_NEAR(all[0].normal.z, -1, 1e-3f);
    EXPECT_LT(all[1].distance, all[2].distance);

    struct Case {
        const char* name;
        float maxDistance;
        int mask;
        QueryTriggerInteraction triggers;
        std::vector<std::string> expected;
    };
    // The short ray ends at 4, before the trigger's near face at 5.5. Masks hold one bit per
    // layer, so 1 << 5 picks out the far box alone.
    const std::vector<Case> cases = {
        {"all layers",
         Physics::Infinity,
         Physics::AllLayers,
         QueryTriggerInteraction::UseGlobal,
         {"Near", "Trigger", "Far", "Hidden"}},
        {"no triggers",
         Physics::Infinity,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::Ignore,
         {"Near", "Far"}},
        {"only layer 5", Physics::Infinity, 1 << 5, QueryTriggerInteraction::Collide, {"Far"}},
        {"short ray", 4, Physics::AllLayers, QueryTriggerInteraction::Collide, {"Near"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Names(Physics::RaycastAll(ray, c.maxDistance, c.mask, c.triggers)), c.expected);
    }
    // Changed only after the table has run, since its first case follows the global setting and
    // expects the trigger.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"Near", "Far"}));
}

TEST(PhysicsQueries, NearestHitSkipAndPicking) {
    Lane lane;
    Ray ray(Vector3(0), Vector3(0, 0, 1));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->gameObject(), lane.near);
    // A reach of 2 ends before the near box's face at 2.5.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 2));

    // Returning true drops the hit and lets the search go on behind it.
    auto skipNear = [&](const RaycastHit& h) { return h.collider->gameObject() == lane.near; };
    // With the near box skipped and the trigger ignored, the far box is the first one left,
    // although the mask also lets the hidden one in.
    auto counted =
        Physics::RaycastNearest(ray, skipNear, Physics::Infinity, Physics::AllLayers, QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->collider->gameObject(), lane.far);
    EXPECT_FALSE(Physics::RaycastNearest(ray, [](const RaycastHit&) { return true; }));

    // A camera far back still picks, and the tag skip of a picker works through the filter.
    lane.near->SetTag("Skip");
    auto picked = Physics::Pick(Ray(Vector3(0, 0, -5000), Vector3(0, 0, 1)), Physics::DefaultRaycastLayers,
                                [](const RaycastHit& h) { return h.collider->gameObject()->CompareTag("Skip"); });
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->collider->gameObject(), lane.trigger);
}

TEST(PhysicsQueries, RaysSeeMovesAtOnceAndSkipWhatTheyStartIn) {
    Lane lane;
    // No frame runs between the move and the ray, so the query has to pick up the new position
    // itself.
    lane.near->transform()->SetPosition(Vector3(10, 0, 3));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0), Vector3(0, 0, 1)), hit));
    EXPECT_EQ(hit.collider->gameObject(), lane.trigger);
    // This ray starts at the trigger's centre, so the trigger is passed over and the far box is
    // met first.
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0, 0, 6), Vector3(0, 0, 1)), hit));
    EXPECT_EQ(hit.collider->gameObject(), lane.far);
}

TEST(PhysicsQueries, OverlapSphere) {
    Lane lane;
    auto ball = GameObject::Create("Ball");
    ball->transform()->SetPosition(Vector3(0, 0, 7));
    ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
    // Sorting by name makes the comparison independent of the order in which overlaps are
    // returned.
    auto names = [](std::vector<Collider*> found) {
        std::vector<std::string> out;
        for (auto* c : found)
            out.push_back(c->gameObject()->Name());
        std::sort(out.begin(), out.end());
        return out;
    };
    // The query sphere spans z 5.5..7.5. It holds the ball at 6.75..7.25 and overlaps the trigger
    // at 5.5..6.5, while the near box ends at 3.5.
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 6.5f), 1)), (std::vector<std::string>{"Ball", "Trigger"}));
    EXPECT_EQ(
        names(Physics::OverlapSphere(Vector3(0, 0, 6.5f), 1, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
        (std::vector<std::string>{"Ball"}));
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 9), 0.2f, 1 << 5)), (std::vector<std::string>{"Far"}));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 5, 0), 1).empty());
    // A sphere whose radius grows at run time is found farther out.
    ball->GetComponent<SphereCollider>()->SetRadius(2);
    // With radius 2 the ball reaches down to z = 5 and covers the query at 5.2..5.4; with its old
    // radius it ended at 6.75.
    EXPECT_EQ(
        names(Physics::OverlapSphere(Vector3(0, 0, 5.3f), 0.1f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
        (std::vector<std::string>{"Ball"}));
}
