#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"

using namespace platform;
using namespace physics_test;

namespace {

// Flat ground whose top is at y = 0, and a controller standing on it at the origin (feet at its position).
struct Walker {
    Engine engine;
    GameObject* ground = MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
    GameObject* body = GameObject::Create("Walker");
    CharacterController* cc = body->AddComponent<CharacterController>();

    Walker() {
        cc->SetRadius(0.5f);
        cc->SetHeight(2);
        cc->SetCenter(Vector3(0, 1, 0));
        body->transform()->SetPosition(Vector3(0, 0.05f, 0));
        engine.Step(0.02);
    }
    Vector3 Position() const { return body->transform()->position(); }
    // Moves along the direction at the speed for some frames, with a little gravity like the walking code.
    void Walk(const Vector3& velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(0.02);
            cc->Move((velocity + Vector3(0, -1, 0)) * 0.02f);
        }
    }
};

}  // namespace

TEST(PhysicsCharacterController, StandsOnGroundAndFallsOffEdges) {
    Walker w;
    w.Walk(Vector3(0), 5);
    EXPECT_TRUE(w.cc->isGrounded());
    EXPECT_NEAR(w.Position().y, 0, 0.05f);
    w.ground->transform()->SetPosition(Vector3(0, -10, 0));
    w.Walk(Vector3(0), 5);
    EXPECT_FALSE(w.cc->isGrounded());
    EXPECT_LT(w.Position().y, -0.05f);
}

TEST(PhysicsCharacterController, SlidesAlongAWall) {
    Walker w;
    MakeBox("Wall", Vector3(2, 1, 0), Vector3(1, 2, 40));  // its face at x = 1.5
    w.Walk(Vector3(3, 0, 3), 50);                          // 3 m toward the wall and 3 m along it
    EXPECT_LT(w.Position().x, 1.01f);
    EXPECT_GT(w.Position().x, 0.9f);
    EXPECT_NEAR(w.Position().z, 3, 0.2f);
    EXPECT_TRUE(HasFlag(w.cc->collisionFlags(), CollisionFlags::Sides));
}

TEST(PhysicsCharacterController, StepsUpToTheStepOffsetOnly) {
    struct Case {
        float height;
        bool climbs;
    };
    for (Case c : {Case{0.3f, true}, Case{0.2f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.height);
        Walker w;
        MakeBox("Step", Vector3(0, c.height / 2, 3), Vector3(4, c.height, 2));  // from z = 2 to 4
        w.Walk(Vector3(0, 0, 2), 50);                                           // 2 m forward
        if (c.climbs) {
            EXPECT_NEAR(w.Position().y, c.height, 0.05f);
            EXPECT_NEAR(w.Position().z, 2, 0.1f);
            EXPECT_TRUE(w.cc->isGrounded());
        } else {
            EXPECT_NEAR(w.Position().y, 0, 0.05f);
            EXPECT_LT(w.Position().z, 1.55f);
        }
    }
}

TEST(PhysicsCharacterController, VelocityAndDirectPlacement) {
    Walker w;
    w.engine.Step(0.02);
    w.cc->Move(Vector3(0.1f, 0, 0));
    EXPECT_NEAR(w.cc->velocity().x, 5, 0.05f);
    // A teleport is not undone by the next move.
    w.body->transform()->SetPosition(Vector3(10, 0.01f, 10));
    w.cc->Move(Vector3(0));
    EXPECT_NEAR(glm::distance(w.Position(), Vector3(10, 0.01f, 10)), 0, 0.03f);
    EXPECT_TRUE(w.cc->isGrounded());
}

TEST(PhysicsCharacterController, IgnoredWallAndDisabledController) {
    Walker w;
    auto* wall = MakeBox("Wall", Vector3(2, 1, 0), Vector3(1, 2, 40));
    Physics::IgnoreCollision(w.cc, wall->GetComponent<BoxCollider>());
    w.Walk(Vector3(5, 0, 0), 50);
    EXPECT_GT(w.Position().x, 4);

    LogCapture logs;
    Vector3 before = w.Position();
    w.cc->SetEnabled(false);
    EXPECT_EQ(w.cc->Move(Vector3(1, 0, 0)), CollisionFlags::None);
    EXPECT_EQ(w.Position(), before);
    EXPECT_TRUE(logs.Contains("CharacterController.Move called on inactive controller"));
    Physics::IgnoreCollision(w.cc, nullptr);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "IgnoreCollision needs two colliders"));
}

TEST(PhysicsCharacterController, TwoControllersBlockEachOtherUnlessIgnored) {
    for (bool ignored : {false, true}) {
        Walker w;
        auto* other = GameObject::Create("Other");
        auto* occ = other->AddComponent<CharacterController>();
        occ->SetCenter(Vector3(0, 1, 0));
        other->transform()->SetPosition(Vector3(3, 0.05f, 0));
        if (ignored) Physics::IgnoreCollision(w.cc, occ);
        w.Walk(Vector3(5, 0, 0), 50);
        if (ignored)
            EXPECT_GT(w.Position().x, 4);
        else
            EXPECT_LT(w.Position().x, 2.05f);
    }
}

// Passing beside another capsule (radii 0.5 + 0.5) in one long move and in short ones: met when its axis lies
// less than the radii across from the path, also near the path's end or tipped over, and passed by otherwise.
TEST(PhysicsCharacterController, PassesBesideACapsuleOnlyWhenClearOfIt) {
    struct Case {
        const char* name;
        float across;  // the other capsule's axis from the path
        float at;      // how far along x it stands
        bool lying;    // tipped over, lying along z
        int frames;    // the 5 m run in this many moves
        bool met;
    };
    const Case cases[] = {
        {"grazed", 0.95f, 3, false, 50, true},          {"clear", 1.05f, 3, false, 50, false},
        {"one long move", 0.95f, 3, false, 1, true},    {"clear of one long move", 1.05f, 3, false, 1, false},
        {"beyond the end", 0.8f, 5.6f, false, 1, true}, {"lying across", 1.6f, 3, true, 50, true},
    };
    for (const Case& c : cases) {
        Walker w;
        auto* other = GameObject::Create("Other");
        other->transform()->SetPosition(Vector3(c.at, 1.05f, c.across));
        if (c.lying) other->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(1, 0, 0)));
        auto* capsule = other->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(c.lying ? 6 : 2);
        w.engine.Step(0.02);
        w.Walk(Vector3(5, 0, 0) * (50.0f / static_cast<float>(c.frames)), c.frames);
        const bool untouched = w.Position().x > 4.99f && std::abs(w.Position().z) < 1e-4f;
        EXPECT_EQ(!untouched, c.met) << c.name << " at " << w.Position().x << ", " << w.Position().z;
    }
}

// One move of the capsule (radius 0.5, height 2) from the origin onto or into one solid, where it must stop a skin
// width short of the exact touch: on flat tops, on edges (0.3 off the axis, so the rounded bottom rests 0.4 above
// the top), on a box turned about the vertical, against another capsule, and on a box tipped over.
TEST(PhysicsCharacterController, StopsAtTheExactTouchOfBoxesAndCapsules) {
    struct Case {
        const char* name;
        Vector3 at, size;  // a box, or with no size a capsule standing there
        Vector3 turn;      // the box's rotation in degrees
        Vector3 start, motion;
        Vector3 expected;  // the controller's feet after the move
    };
    const float skin = 0.01f;
    const float onEdge = 0.4f - 0.5f + skin;
    const float turnedCorner = 3 - std::sqrt(2.0f);  // a 2 m box turned 45 degrees at x = 3 points its edge at x
    const Case cases[] = {
        {"flat top", {0, -0.5f, 0}, {4, 1, 4}, {}, {0, 3, 0}, {0, -5, 0}, {0, skin, 0}},
        {"edge", {1.3f, -0.5f, 0}, {2, 1, 4}, {}, {0, 3, 0}, {0, -5, 0}, {0, onEdge, 0}},
        {"turned box's top", {0.5f, -0.5f, 0}, {2, 1, 2}, {0, 45, 0}, {0, 3, 0}, {0, -5, 0}, {0, skin, 0}},
        {"turned box's edge",
         {0.3f + std::sqrt(2.0f), -0.5f, 0},
         {2, 1, 2},
         {0, 45, 0},
         {0, 3, 0},
         {0, -5, 0},
         {0, onEdge, 0}},
        {"into a turned box's edge",
         {3, 0, 0},
         {2, 20, 2},
         {0, 45, 0},
         {0, 0, 0},
         {4, 0, 0},
         {turnedCorner - 0.5f - skin, 0, 0}},
        {"into a wall", {3, 0, 0}, {2, 20, 8}, {}, {0, 0, 0}, {4, 0, 0}, {2 - 0.5f - skin, 0, 0}},
        {"into a capsule", {3, 1, 0}, {}, {}, {0, 0, 0}, {4, 0, 0}, {2 - skin, 0, 0}},
        {"onto a capsule", {0, -1, 0}, {}, {}, {0, 3, 0}, {0, -5, 0}, {0, skin, 0}},
        {"tipped box's top", {0, -2, 0}, {4, 1, 4}, {90, 0, 0}, {0, 3, 0}, {0, -5, 0}, {0, skin, 0}},
    };
    for (const Case& c : cases) {
        Engine engine;
        auto* solid = GameObject::Create("Solid");
        solid->transform()->SetPosition(c.at);
        solid->transform()->SetRotation(Quaternion(glm::radians(c.turn)));
        if (glm::length(c.size) > 0) {
            solid->AddComponent<BoxCollider>()->SetSize(c.size);
        } else {
            auto* capsule = solid->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.5f);
            capsule->SetHeight(2);
        }
        auto* body = GameObject::Create("Walker");
        auto* cc = body->AddComponent<CharacterController>();
        cc->SetRadius(0.5f);
        cc->SetHeight(2);
        cc->SetCenter(Vector3(0, 1, 0));
        body->transform()->SetPosition(c.start);
        engine.Step(0.02);
        cc->Move(c.motion);
        const Vector3 feet = body->transform()->position();
        EXPECT_NEAR(feet.x, c.expected.x, 0.003f) << c.name;
        EXPECT_NEAR(feet.y, c.expected.y, 0.003f) << c.name;
        EXPECT_NEAR(feet.z, c.expected.z, 0.003f) << c.name;
    }
}

TEST(PhysicsCharacterController, WalksThroughTriggersAndIsSeenByThem) {
    Walker w;
    std::vector<std::string> log;
    auto* zone = MakeBox("Zone", Vector3(0, 1, 3), Vector3(2, 2, 1), true);
    zone->AddComponent<Recorder>()->log = &log;
    w.Walk(Vector3(0, 0, 5), 50);  // in and out again
    EXPECT_GT(w.Position().z, 4.9f);
    EXPECT_EQ(log, (std::vector<std::string>{"Zone:enter:Walker", "Zone:exit:Walker"}));
}
