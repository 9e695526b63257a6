/*
 * Checks which trigger callbacks two objects get, and in what order, as one of them moves, is
 * switched off, destroyed, ignored or carried by a parent. An Arena holds the engine, the objects
 * and one log that the Recorders on both sides write to. A test changes the scene, runs fixed
 * steps and compares the complete log, so a missing, extra or reordered callback fails. Overlaps
 * are noticed only by a step, so changes made between two steps count by their end state.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "platform/core/Event.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <functional>

using namespace platform;
using namespace physics_test;

namespace {

// The Recorders keep the address of log, so an Arena must stay where it was constructed and not be
// copied or moved. The constructor's own step lets physics see the mover outside the zone before a
// test begins.
struct Arena {
    Engine engine;
    std::vector<std::string> log;
    GameObject* zone = nullptr;
    GameObject* mover = nullptr;
    SphereCollider* moverCollider = nullptr;

    // A static 2×2×2 trigger at the origin and a kinematic sphere far to its right.
    explicit Arena(bool moverHasBody = true) {
        zone = MakeBox("Zone", Vector3(0), Vector3(2), true);
        zone->AddComponent<Recorder>()->log = &log;
        mover = GameObject::Create("Mover");
        mover->transform()->SetPosition(Vector3(5, 0, 0));
        moverCollider = mover->AddComponent<SphereCollider>();
        moverCollider->SetRadius(0.25f);
        if (moverHasBody) mover->AddComponent<Rigidbody>()->SetIsKinematic(true);
        mover->AddComponent<Recorder>()->log = &log;
        StepFixed(engine);
    }
    void MoveTo(float x) { mover->transform()->SetPosition(Vector3(x, 0, 0)); }
    // Steps eleven times, the first at the start point itself. From 5 to 0 the mover goes 0.5 at a
    // time. The zone reaches x = 1 and the sphere's radius is 0.25, so they are apart at 1.5 and
    // overlap at 1.0, the ninth step.
    void Walk(float from, float to) {
        for (int i = 0; i <= 10; ++i) {
            MoveTo(from + (to - from) * i / 10.0f);
            StepFixed(engine);
        }
    }
};

struct TriggerCase {
    const char* name;
    std::function<void(Arena&)> play;
    std::vector<std::string> expected;
};

const std::vector<std::string> kEnter{"Zone:enter:Mover", "Mover:enter:Zone"};
const std::vector<std::string> kEnterExit{"Zone:enter:Mover", "Mover:enter:Zone", "Zone:exit:Mover", "Mover:exit:Zone"};

}  // namespace

TEST(PhysicsTriggers, EnterAndExitSequences) {
    const std::vector<TriggerCase> cases = {
        {"walk in", [](Arena& s) { s.Walk(5, 0); }, kEnter},
        {"walk in and out", [](Arena& s) { s.Walk(5, 0), s.Walk(0, -5); }, kEnterExit},
        {"disable inside: no exit",
         [](Arena& s) {
             s.Walk(5, 0);
             // Switching a collider off ends the overlap silently on both sides. The next case
             // shows that the pair is also forgotten, since enabling it again gives a fresh enter.
             s.moverCollider->SetEnabled(false);
             StepFixed(s.engine, 3);
         },
         kEnter},
        {"disable and enable inside: enters again",
         [](Arena& s) {
             s.Walk(5, 0);
             s.moverCollider->SetEnabled(false);
             StepFixed(s.engine);
             s.moverCollider->SetEnabled(true);
             StepFixed(s.engine);
         },
         {"Zone:enter:Mover", "Mover:enter:Zone", "Zone:enter:Mover", "Mover:enter:Zone"}},
        {"deactivate inside: no exit",
         [](Arena& s) {
             s.Walk(5, 0);
             s.mover->SetActive(false);
             StepFixed(s.engine, 3);
         },
         kEnter},
        {"trigger disabled around the mover: no exit",
         [](Arena& s) {
             s.Walk(5, 0);
             s.zone->GetComponent<BoxCollider>()->SetEnabled(false);
             StepFixed(s.engine, 3);
         },
         kEnter},
        {"destroy inside: no exit",
         [](Arena& s) {
             s.Walk(5, 0);
             // The mover's Recorder goes with it, but the zone's is still there and would log an
             // exit if one were sent.
             Destroy(s.mover);
             StepFixed(s.engine, 3);
         },
         kEnter},
        {"teleport out: exit on the next step",
         [](Arena& s) {
             s.Walk(5, 0);
             s.MoveTo(50);
             StepFixed(s.engine);
         },
         kEnterExit},
        {"in and out between two steps: nothing",
         [](Arena& s) {
             s.MoveTo(0);
             // Only the last position is there when the step runs. The path from 5 through the
             // zone to -5 is not swept, so nothing is reported.
             s.MoveTo(-5);
             StepFixed(s.engine);
         },
         {}},
        {"trigger against trigger",
         [](Arena& s) {
             // With triggers on both sides each object still gets one enter and one exit, not one
             // for each trigger.
             s.moverCollider->SetIsTrigger(true);
             s.Walk(5, 0);
             s.Walk(0, 5);
         },
         kEnterExit},
        {"ignored layers never meet",
         [](Arena& s) {
             // The zone is on layer 0, the other half of the ignored pair of layers.
             s.mover->SetLayer(8);
             Physics::IgnoreLayerCollision(0, 8);
             s.Walk(5, 0);
         },
         {}},
        {"ignored pair never meets",
         [](Arena& s) {
             Physics::IgnoreCollision(s.moverCollider, s.zone->GetComponent<BoxCollider>());
             s.Walk(5, 0);
         },
         {}},
        {"ignoring while inside: the pair drops out without exit, and comes back with enter",
         [](Arena& s) {
             s.Walk(5, 0);
             auto* zoneBox = s.zone->GetComponent<BoxCollider>();
             // The expected list has six entries: enters from the walk, exits from the step after
             // ignoring, and enters again from the step after it is lifted. The colliders are
             // passed in the opposite order the second time, so the pair must be matched either
             // way round.
             Physics::IgnoreCollision(zoneBox, s.moverCollider);
             StepFixed(s.engine);
             Physics::IgnoreCollision(s.moverCollider, zoneBox, false);
             StepFixed(s.engine);
         },
         {"Zone:enter:Mover", "Mover:enter:Zone", "Zone:exit:Mover", "Mover:exit:Zone", "Zone:enter:Mover",
          "Mover:enter:Zone"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arena s;
        c.play(s);
        EXPECT_EQ(s.log, c.expected);
    }
}

TEST(PhysicsTriggers, StaticCollidersNeverMeet) {
    // Without a Rigidbody on either side the overlap is real but produces no callbacks.
    Arena s(false);
    s.Walk(5, 0);
    EXPECT_TRUE(s.log.empty());
}

TEST(PhysicsTriggers, AddedAtRunTimeInsideATrigger) {
    Arena s;
    s.MoveTo(0);
    // Moved in and disabled before the next step, the mover never enters, which leaves Late to
    // meet the zone alone. Late has no Recorder, so one entry is expected.
    s.moverCollider->SetEnabled(false);
    StepFixed(s.engine);
    auto* late = GameObject::Create("Late");
    late->AddComponent<SphereCollider>()->SetIsTrigger(true);
    late->AddComponent<Rigidbody>()->SetIsKinematic(true);
    StepFixed(s.engine);
    EXPECT_EQ(s.log, (std::vector<std::string>{"Zone:enter:Late"}));
}

// A relay on the trigger that forwards its callbacks as events, the way game code listens to triggers.
class TriggerRelay : public Component {
public:
    // Each event passes the relay itself along with the other collider, so a handler shared by
    // several relays can tell which one fired.
    Event<TriggerRelay*, Collider*> OnEnter, OnExit;
    void OnTriggerEnter(Collider* other) override { OnEnter.Raise(this, other); }
    void OnTriggerExit(Collider* other) override { OnExit.Raise(this, other); }
};

TEST(PhysicsTriggers, RelayForwardsAndHandlersMayDestroy) {
    Arena s;
    auto* relay = s.zone->AddComponent<TriggerRelay>();
    int enters = 0;
    auto sub = relay->OnEnter.Subscribe([&](TriggerRelay*, Collider* other) {
        ++enters;
        // Destroys the mover in the middle of delivery. The zone's Recorder was added before the
        // relay and has already logged, but the mover's own Recorder is never called. Nothing
        // after this may use s.mover.
        DestroyImmediate(other->gameObject());
    });
    s.MoveTo(0);
    StepFixed(s.engine);
    // A second step shows that the destroyed mover causes neither an exit nor another enter.
    StepFixed(s.engine);
    EXPECT_EQ(enters, 1);
    // The mover was gone before its own components were reached.
    EXPECT_EQ(s.log, (std::vector<std::string>{"Zone:enter:Mover"}));
}

TEST(PhysicsTriggers, CollidersCarriedByAMovingParentMeetStaticTriggers) {
    Arena s(false);
    auto* carrier = GameObject::Create("Carrier");
    carrier->transform()->SetPosition(Vector3(5, 0, 0));
    carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // Picked up: the static mover becomes a child of the carrier and is walked in with it.
    s.mover->transform()->SetParent(carrier->transform());
    for (int i = 0; i <= 10; ++i) {
        carrier->transform()->SetPosition(Vector3(5 - 0.5f * i, 0, 0));
        StepFixed(s.engine);
    }
    EXPECT_EQ(s.log, kEnter);
    // The mover has no body of its own, so its collider must have been attached to the parent's
    // when it was reparented, although it was already in the world as a static one.
    EXPECT_EQ(s.moverCollider->attachedRigidbody(), carrier->GetComponent<Rigidbody>());
}
