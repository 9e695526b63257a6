/*
 * Runs small physics scenes through fixed steps and checks where bodies end up and which callbacks
 * they get. The cases cover falling, teleporting, kinematic pushing, triggers in flight and
 * joints. Each test builds its Engine first, then objects and components, and reads transforms or
 * the log after StepFixed. The collider tests at the end use bounds and raycasts instead, with no
 * step in between. The expected numbers follow from 50 steps to the second and gravity of 9.81.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "platform/core/Log.h"
#include "platform/core/SceneBuild.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshBounds.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SpringJoint.h"

#include <climits>

using namespace platform;
using namespace physics_test;

TEST(PhysicsRigidbody, FallsRestsAndReportsCollisionOnceToBoth) {
    Engine engine;
    std::vector<std::string> log;
    auto* ground = MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    ground->AddComponent<Recorder>()->log = &log;
    auto* crate = MakeBox("Crate", Vector3(0, 3, 0), Vector3(1));
    auto* body = crate->AddComponent<Rigidbody>();
    struct Contacts : Component {
        Collision last;
        void OnCollisionEnter(const Collision& c) override { last = c; }
    };
    auto* contacts = crate->AddComponent<Contacts>();
    crate->AddComponent<Recorder>()->log = &log;
    // The ground's top is at y = 0, so the resting crate's centre sits at 0.5. The drop of 2.5
    // takes about 0.7 seconds, or 36 steps, and the rest of the 150 lets it settle.
    StepFixed(engine, 150);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(body->velocity()), 0, 0.05f);
    // Comparing the whole log also proves there is one report per side: a second hit from a bounce
    // or from resting contact would add entries.
    EXPECT_EQ(log, (std::vector<std::string>{"Ground:hit:Crate", "Crate:hit:Ground"}));
    EXPECT_EQ(contacts->last.gameObject(), ground);
    ASSERT_FALSE(contacts->last.contacts.empty());
    EXPECT_GT(contacts->last.contacts[0].normal.y, 0.9f);
    // The crate lands at about 7 units per second (the root of 2 × 9.81 × 2.5), so 3 leaves a wide
    // margin. The sign is the point: other body minus this one.
    EXPECT_GT(contacts->last.relativeVelocity.y, 3);  // the ground came up at the crate
}

TEST(PhysicsRigidbody, VelocityWithoutGravityWithAndWithoutCollider) {
    for (bool withCollider : {true, false}) {
        SCOPED_TRACE(withCollider);
        Engine engine;
        auto* go = GameObject::Create("Arrow");
        if (withCollider) go->AddComponent<SphereCollider>()->SetIsTrigger(true);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity(Vector3(2, 0, 0));
        StepFixed(engine, 50);  // one second
        EXPECT_NEAR(go->transform()->position().x, 2, 0.05f);
        EXPECT_NEAR(go->transform()->position().y, 0, 1e-3f);
        body->SetUseGravity(true);
        StepFixed(engine, 50);
        // One second of free fall covers about 4.9, so -4 leaves room for integration error but
        // fails if gravity did not come back on.
        EXPECT_LT(go->transform()->position().y, -4);
    }
}

TEST(PhysicsRigidbody, TeleportAndKinematicFollow) {
    Engine engine;
    auto* go = MakeBox("Crate", Vector3(0), Vector3(1));
    auto* body = go->AddComponent<Rigidbody>();
    StepFixed(engine, 10);
    go->transform()->SetPosition(Vector3(50, 10, 0));
    StepFixed(engine);
    EXPECT_NEAR(go->transform()->position().x, 50, 1e-3f);
    // Even if the speed gained in the first ten steps is kept, about 2 units per second, one more
    // step lowers the crate by only about 0.04.
    EXPECT_GT(go->transform()->position().y, 9.9f);

    // A kinematic body moved by its transform pushes a dynamic one.
    body->SetIsKinematic(true);
    go->transform()->SetPosition(Vector3(0, 0.5f, 0));
    MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    auto* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition(Vector3(2, 0.5f, 0));
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    for (int i = 1; i <= 50; ++i) {
        go->transform()->SetPosition(Vector3(0.04f * i, 0.5f, 0));
        StepFixed(engine);
    }
    EXPECT_NEAR(go->transform()->position().x, 2, 1e-4f);
    // The crate's front face ends at x = 2.5, so a ball still at its starting x of 2 would be
    // inside it. Passing 2.9 means it was pushed ahead.
    EXPECT_GT(ball->transform()->position().x, 2.9f);
}

TEST(PhysicsRigidbody, FlyingTriggerHitsAWall) {
    Engine engine;
    std::vector<std::string> log;
    auto* wall = MakeBox("Wall", Vector3(0, 0, 5), Vector3(4, 4, 0.5f));
    wall->AddComponent<Recorder>()->log = &log;
    auto* arrow = GameObject::Create("Arrow");
    arrow->AddComponent<SphereCollider>()->SetIsTrigger(true);
    auto* body = arrow->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity(Vector3(0, 0, 10));
    arrow->AddComponent<Recorder>()->log = &log;
    // At 10 units per second, 30 steps carry the arrow 6 units, past the wall that spans z from
    // 4.75 to 5.25.
    StepFixed(engine, 30);
    // Exits may follow the two enters, so only the start of the log is fixed. The ASSERT also
    // keeps the indexing below within the log.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "Arrow:enter:Wall");
    EXPECT_EQ(log[1], "Wall:enter:Arrow");
    EXPECT_GT(arrow->transform()->position().z, 5);  // a trigger passes through
}

TEST(PhysicsRigidbody, JointsHoldAgainstGravity) {
    Engine engine;
    // Builds a dynamic sphere at height 5 without a joint. Callers add the joint afterwards, so
    // that it holds this pose, and space x by 5 to keep the bodies from touching.
    auto hang = [](const char* name, float x) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(x, 5, 0));
        go->AddComponent<SphereCollider>();
        go->AddComponent<Rigidbody>();
        return go;
    };
    auto* fixed = hang("Fixed", 0);
    fixed->AddComponent<FixedJoint>();
    auto* spring = hang("Spring", 5);
    auto* sj = spring->AddComponent<SpringJoint>();
    sj->spring = 200;
    // Without damping the body would still be bobbing by up to 0.05 when it is read. With mass 1
    // the swing fades as e^(-2.5t), to under 1% after two seconds. The sag of 0.049 exceeds the
    // 0.03 tolerance, so a body that never sagged fails too.
    sj->damper = 5;
    auto* hinge = hang("Hinge", 10);
    hinge->AddComponent<HingeJoint>()->anchor = Vector3(0, 1, 0);  // swings about a point above it
    auto* free = hang("Free", 15);
    StepFixed(engine, 100);
    EXPECT_NEAR(fixed->transform()->position().y, 5, 0.01f);
    // The spring settles about mass × g / k below its rest point.
    EXPECT_NEAR(spring->transform()->position().y, 5 - 9.81f / 200, 0.03f);
    EXPECT_NEAR(hinge->transform()->position().y, 5, 0.02f);
    // The control: two seconds without a joint cover about 19.6, from 5 down to about -14.6.
    EXPECT_LT(free->transform()->position().y, -10);

    // A pair of bodies: the lower one hangs from the upper, fixed one.
    auto* lower = hang("Lower", 20);
    auto* upper = hang("Upper", 20);
    // Both spheres start at the same point, so the upper one has to move before any step runs and
    // before its joint fixes it in place.
    upper->transform()->SetPosition(Vector3(20, 7, 0));
    upper->AddComponent<FixedJoint>();
    lower->AddComponent<FixedJoint>()->connectedBody = upper->GetComponent<Rigidbody>();
    StepFixed(engine, 50);
    EXPECT_NEAR(lower->transform()->position().y, 5, 0.05f);
}

TEST(PhysicsRigidbody, BrokenJointIsDestroyed) {
    Engine engine;
    auto* go = GameObject::Create("Weak");
    go->AddComponent<SphereCollider>();
    go->AddComponent<Rigidbody>()->SetMass(10);
    // Holding a mass of 10 against gravity takes a force of about 98, far over the limit of 1, so
    // the joint gives way within the five steps.
    go->AddComponent<FixedJoint>()->breakForce = 1;
    StepFixed(engine, 5);
    EXPECT_EQ(go->GetComponent<FixedJoint>(), nullptr);
    EXPECT_LT(go->transform()->position().y, 0);
}

namespace {

// Offers bounds to a collider on the same object. It has to be added before the BoxCollider, which
// takes its centre and size from it on being added.
class FakeMesh : public Component, public IMeshBounds {
public:
    std::optional<Bounds> LocalMeshBounds() const override { return Bounds(Vector3(0, 0.5f, 0), Vector3(2, 1, 2)); }
};

}  // namespace

TEST(PhysicsColliders, BoxTakesMeshBoundsOnlyWhenAddedAtRunTime) {
    Engine engine;
    auto* stairs = GameObject::Create("Stairs");
    stairs->AddComponent<FakeMesh>();
    auto* box = stairs->AddComponent<BoxCollider>();
    EXPECT_EQ(box->center(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(box->size(), Vector3(2, 1, 2));
    EXPECT_NEAR(box->bounds().max().y, 1, 1e-4f);

    // Read from data, the authored size holds; a broken field is reported and the rest still works.
    LogCapture logs;
    // isTrigger gets a string where a flag belongs: that field is reported and stays false, while
    // size beside it is still applied.
    Json objects = Json::parse(R"([{"name": "Authored", "position": [10, 0, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [3, 3, 3], "isTrigger": "yes"}}]}])");
    SceneBuild build(objects, "authored.json", engine.Scenes().ActiveScene());
    build.Step(INT_MAX);
    build.Activate();
    ASSERT_EQ(build.Roots().size(), 1u);
    auto* authored = build.Roots()[0]->GetComponent<BoxCollider>();
    ASSERT_NE(authored, nullptr);
    EXPECT_EQ(authored->size(), Vector3(3));
    EXPECT_FALSE(authored->isTrigger());
    EXPECT_GT(logs.Count(LogLevel::Error), 0);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Ray(Vector3(10, 10, 0), Vector3(0, -1, 0)), hit));
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);
}

TEST(PhysicsColliders, ScaleAndCentreShapeTheCollider) {
    Engine engine;
    auto* go = MakeBox("Scaled", Vector3(0), Vector3(1));
    go->GetComponent<BoxCollider>()->SetCenter(Vector3(0, 1, 0));
    // The scale acts on the centre offset as well as on the size. No step runs before the rays, so
    // the query itself has to see the changed transform and collider.
    go->transform()->SetLocalScale(Vector3(2));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0, 10, 0), Vector3(0, -1, 0)), hit));
    EXPECT_NEAR(hit.point.y, 3, 1e-3f);  // centre 2 up, half height 1
    // A quarter turn about z takes +y to -x, so the box centre goes from (0, 2, 0) to (-2, 0, 0)
    // and the box spans x from -3 to -1.
    go->transform()->SetRotation(Euler(0, 0, 90));
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(-10, 0, 0), Vector3(1, 0, 0)), hit));
    EXPECT_NEAR(hit.point.x, -3, 1e-3f);  // the centre turned to -x
}
