/*
 * Checks how things fly to a new owner: how long a flight takes, which pose it passes through and
 * what state arrival leaves behind. Each test starts flights with MoveToNewOwner, steps the engine
 * by fixed times and reads the thing's pose, with Contains and TaskCount telling which flights
 * still run. The owner can be null or be destroyed on the way, and arrival callbacks can start new
 * flights or throw.
 */
#include "economy/ThingTestFixture.h"
#include "economy/things/ThingsPositionManager.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

#include <optional>
#include <stdexcept>
#include <vector>

using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

namespace {

class ThingsPositionManagerTest : public ThingTestFixture {
protected:
    void SetUp() override {
        ThingTestFixture::SetUp();
        manager = GameObject::Create("Things")->AddComponent<ThingsPositionManager>();
        owner = GameObject::Create("Owner");
        // The owner stands off the origin and is turned, so a local pose mistaken for a world pose
        // gives different numbers.
        owner->transform()->SetPosition(Vector3(10, 0, 0));
        owner->transform()->SetRotation(platform::Euler(0, 90, 0));
    }
    // Frames of dt until the flight of the thing ends; -1 when it has not ended after limit frames.
    int FramesToArrive(const ThingPtr& thing, double dt, int limit = 100) {
        for (int i = 1; i <= limit; ++i) {
            engine.Step(dt);
            // A flight has ended once the manager no longer holds the thing. Counting starts at 1,
            // so arrival in the first step returns 1.
            if (!manager->Contains(thing.get())) return i;
        }
        return -1;
    }

    ThingsPositionManager* manager = nullptr;
    GameObject* owner = nullptr;
};

TEST_F(ThingsPositionManagerTest, FlyTimeHasAFloorAndADefault) {
    struct Case {
        std::optional<float> custom;
        int frames;  // of 1/64 s
    };
    // Frames of 1/64 s add up without rounding. The three shortest times all take 7 frames, so the
    // floor lies above 6/64 = 0.09375 s and is at most 7/64 = 0.109375 s. No given time means
    // 32/64 = 0.5 s, and 0.25 s is kept as it is, at 16 frames.
    const Case cases[] = {{0.05f, 7}, {0.0f, 7}, {-2.0f, 7}, {std::nullopt, 32}, {0.25f, 16}};
    for (const Case& c : cases) {
        // Here -99 stands for the case without a given time, because the trace needs a number.
        SCOPED_TRACE(c.custom ? *c.custom : -99);
        ThingPtr thing = Make(wood);
        manager->MoveToNewOwner(thing, owner->transform(), Vector3(0), Vector3(0), std::nullopt, c.custom);
        EXPECT_EQ(FramesToArrive(thing, 1.0 / 64), c.frames);
    }
}

TEST_F(ThingsPositionManagerTest, ArrivalSetsTheParentAndTheExactLocalPoseWhateverTheCurve) {
    manager->yCurve = platform::AnimationCurve::Constant(0, 1, 2.5f);  // height still there at progress 1
    ThingPtr thing = Make(wood, Vector3(0, 0, 0));
    std::vector<Thing*> arrived;
    manager->MoveToNewOwner(thing, owner->transform(), Vector3(1, 2, 3), Vector3(0, 45, 0), Vector3(0.5f), 0.5f, false,
                            [&](const ThingPtr& t) { arrived.push_back(t.get()); });
    // In flight the thing has no parent, so its pose is blended in world space.
    EXPECT_EQ(thing->Parent(), nullptr);

    engine.Step(0.25);  // half way, in world space, with the curve's height
    Vector3 end = owner->transform()->TransformPoint(Vector3(1, 2, 3));
    ExpectNear(thing->Position(), glm::mix(Vector3(0), end, 0.5f) + Vector3(0, 2.5f, 0));
    ExpectNear(thing->CurrentVisualObject()->transform()->position(), thing->Position());
    // Half of the 0.5 s has passed, so the scale is half way from 1 to 0.5, which is 0.75.
    ExpectNear(thing->LocalScale(), Vector3(0.75f));
    EXPECT_TRUE(arrived.empty());

    engine.Step(0.25);
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0], thing.get());
    EXPECT_EQ(thing->Parent(), owner->transform());
    // These checks are exact, not near: arrival has to assign the requested local values. Keeping
    // the last blended pose would leave the thing 2.5 too high, because this curve does not come
    // back to zero.
    EXPECT_EQ(thing->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(thing->LocalScale(), Vector3(0.5f));
    EXPECT_EQ(thing->LocalRotation(), platform::Euler(0, 45, 0));
    platform::Transform* visual = thing->CurrentVisualObject()->transform();
    // The visual object is a transform of its own, so it needs the same parent and local pose as
    // the thing.
    EXPECT_EQ(visual->parent(), owner->transform());
    EXPECT_EQ(visual->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(visual->localScale(), Vector3(0.5f));
    EXPECT_FALSE(platform::Tweens::IsTweening(visual));  // no punch asked for
}

TEST_F(ThingsPositionManagerTest, TheEndRotationPutsTheEulerOnTheLeftOfTheOwner) {
    // The fixture's turn about y would commute with the requested turn about y, and either order
    // of the product would pass. A turn about x makes the order matter.
    owner->transform()->SetRotation(platform::Euler(90, 0, 0));
    ThingPtr thing = Make(wood);
    manager->MoveToNewOwner(thing, owner->transform(), Vector3(0), Vector3(0, 90, 0), std::nullopt, 1.0f);
    // Three quarters of a second plus 0.2499 s stops just short of the 1 s flight, so the blend's
    // own target is checked before arrival sets the final pose. The looser tolerance covers the
    // remaining 0.0001 s.
    Frames(3, 0.25);
    engine.Step(0.2499);
    ASSERT_TRUE(manager->Contains(thing.get()));
    ExpectSameRotation(thing->Rotation(), platform::Euler(0, 90, 0) * platform::Euler(90, 0, 0), 1e-3f);
    engine.Step(0.1);
    // The same product is expected after landing, so the thing must not turn visibly as it gets
    // its parent.
    ExpectSameRotation(thing->Rotation(), platform::Euler(0, 90, 0) * platform::Euler(90, 0, 0));
}

TEST_F(ThingsPositionManagerTest, ANewerFlightReplacesTheOlderAndStartsFromTheCurrentPose) {
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition(Vector3(0, 0, 8));
    ThingPtr thing = Make(wood);
    thing->SetParent(owner->transform());  // starts owned: the flight detaches it
    int first = 0, second = 0;
    manager->MoveToNewOwner(thing, owner->transform(), Vector3(0, 0, 4), Vector3(0), std::nullopt, 1.0f, true,
                            [&](const ThingPtr&) { ++first; });
    EXPECT_EQ(thing->Parent(), nullptr);
    // Detaching keeps the world position; otherwise the flight would begin with a jump.
    ExpectNear(thing->Position(), Vector3(0));
    Frames(2, 0.25);
    Vector3 midway = thing->Position();

    manager->MoveToNewOwner(thing, other->transform(), Vector3(0), Vector3(0), std::nullopt, 1.0f, true,
                            [&](const ThingPtr&) { ++second; });
    // A thing has one flight at a time, so the second call replaces the first flight and adds none
    // beside it.
    EXPECT_EQ(manager->TaskCount(), 1);
    Frames(2, 0.25);
    // The second flight is half done and blends from where the thing was when it was redirected.
    // Starting again from the origin would give (0, 0, 4) instead.
    ExpectNear(thing->Position(), glm::mix(midway, Vector3(0, 0, 8), 0.5f));
    Frames(2, 0.25);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(thing->Parent(), other->transform());
    // Runs another second, well past the end of the replaced flight, to show that its callback
    // does not come late either.
    Frames(4, 0.25);
    EXPECT_EQ(first, 0);
}

TEST_F(ThingsPositionManagerTest, AFrameLongerThanTheFlightArrivesInTheFirstStep) {
    ThingPtr thing = Make(wood);
    // The flight takes 0.2 s and the frame 0.25 s, so the progress passes 1 at once and has to end
    // in a normal arrival.
    manager->MoveToNewOwner(thing, owner->transform(), Vector3(0, 1, 0), Vector3(0), std::nullopt, 0.2f);
    EXPECT_EQ(FramesToArrive(thing, 0.25), 1);
    EXPECT_EQ(thing->Parent(), owner->transform());
}

TEST_F(ThingsPositionManagerTest, ScaleBlendsTowardTheGivenScaleOrOne) {
    struct Case {
        Vector3 start;
        std::optional<Vector3> end;
        Vector3 midway;
        Vector3 last;
    };
    // Without an end scale the blend goes to one and does not keep the start scale: 0.2 passes 0.6
    // on its way to 1, and 3 passes 2.
    const Case cases[] = {{Vector3(1), Vector3(0), Vector3(0.5f), Vector3(0)},
                          {Vector3(0.2f), std::nullopt, Vector3(0.6f), Vector3(1)},
                          {Vector3(3), std::nullopt, Vector3(2), Vector3(1)}};
    for (const Case& c : cases) {
        ThingPtr thing = wood->CrateOne(Vector3(0), platform::IdentityRotation(), c.start);
        // With a null owner the given position and rotation are world values.
        manager->MoveToNewOwner(thing, nullptr, Vector3(0), Vector3(0), c.end, 0.5f, false);
        engine.Step(0.25);
        ExpectNear(thing->LocalScale(), c.midway);
        engine.Step(0.25);
        ExpectNear(thing->LocalScale(), c.last);
        ExpectNear(thing->CurrentVisualObject()->transform()->localScale(), c.last);
    }
}

TEST_F(ThingsPositionManagerTest, AnOwnerDestroyedMidFlightLeavesTheThingInWorldSpace) {
    ThingPtr thing = Make(wood);
    manager->MoveToNewOwner(thing, owner->transform(), Vector3(2, 0, 0), Vector3(0, 30, 0), std::nullopt, 1.0f);
    engine.Step(0.25);
    platform::Destroy(owner);
    // Together with the first quarter this makes 1.25 s, enough for the 1 s flight to end without
    // its owner.
    Frames(4, 0.25);
    EXPECT_FALSE(manager->Contains(thing.get()));
    EXPECT_EQ(thing->Parent(), nullptr);
    // The offset meant for the owner is now read as a world position: x is 2, with nothing left of
    // the owner's 10.
    ExpectNear(thing->Position(), Vector3(2, 0, 0));
    ExpectSameRotation(thing->Rotation(), platform::Euler(0, 30, 0));
    // The visual must survive the destruction of the owner it was flying to.
    EXPECT_TRUE(thing->CurrentVisualObject()->activeInHierarchy());
}

TEST_F(ThingsPositionManagerTest, ArrivalCallbacksMayStartFlightsOfTheSameAndOtherThings) {
    ThingPtr a = Make(wood);
    ThingPtr b = Make(stone);
    ThingPtr c = Make(brick);
    int legs = 0;
    manager->MoveToNewOwner(b, nullptr, Vector3(0, 0, 1), Vector3(0), std::nullopt, 1.0f);
    // This arrival comes while b is still half way, so the callback adds flights for a and c while
    // the manager is working through its own. The manager must cope with its set of flights
    // changing during a callback.
    manager->MoveToNewOwner(a, owner->transform(), Vector3(0), Vector3(0), std::nullopt, 0.5f, true,
                            [&](const ThingPtr& t) {
                                ++legs;
                                manager->MoveToNewOwner(t, nullptr, Vector3(5, 0, 0), Vector3(0), std::nullopt, 0.5f,
                                                        true, [&](const ThingPtr&) { ++legs; });
                                manager->MoveToNewOwner(c, nullptr, Vector3(-5, 0, 0), Vector3(0), std::nullopt, 0.5f);
                            });
    Frames(2, 0.25);
    EXPECT_EQ(legs, 1);
    // The finished flight of a must not take the newly started one away with it.
    EXPECT_TRUE(manager->Contains(a.get()));
    EXPECT_TRUE(manager->Contains(b.get()));
    EXPECT_TRUE(manager->Contains(c.get()));
    ExpectNear(a->Position(), Vector3(10, 0, 0));  // the new flight has not advanced yet
    Frames(2, 0.25);
    EXPECT_EQ(legs, 2);
    // The second leg of a, the flight of c and the 1 s flight of b all end in this same frame.
    EXPECT_EQ(manager->TaskCount(), 0);
    ExpectNear(a->Position(), Vector3(5, 0, 0));
    ExpectNear(b->Position(), Vector3(0, 0, 1));
    ExpectNear(c->Position(), Vector3(-5, 0, 0));
}

TEST_F(ThingsPositionManagerTest, AFlightStartedThisFrameAdvancesInItsLateStep) {
    struct Starter : platform::Component {
        ThingsPositionManager* manager = nullptr;
        ThingPtr thing;
        void Update() override {
            if (thing) manager->MoveToNewOwner(thing, nullptr, Vector3(8, 0, 0), Vector3(0), std::nullopt, 1.0f);
            // Clearing the pointer keeps later updates from starting the flight again.
            thing = nullptr;
        }
    };
    ThingPtr thing = Make(wood);
    auto* starter = GameObject::Create("Starter")->AddComponent<Starter>();
    starter->manager = manager;
    starter->thing = thing;
    engine.Step(0.25);
    // A quarter of the way to 8 is 2, so the flight moved in the frame that started it: the
    // manager advances flights after the components' Update.
    ExpectNear(thing->Position(), Vector3(2, 0, 0));
}

TEST_F(ThingsPositionManagerTest, AFailingArrivalIsLoggedAndTheOtherArrivalsFollowNextFrame) {
    ThingPtr first = Make(wood);
    ThingPtr second = Make(stone);
    // Both flights last one frame, so the two arrivals fall into the same step and the throwing
    // one comes first.
    manager->MoveToNewOwner(first, owner->transform(), Vector3(0), Vector3(0), std::nullopt, 0.25f, true,
                            [](const ThingPtr&) { throw std::runtime_error("broken holder"); });
    manager->MoveToNewOwner(second, owner->transform(), Vector3(0, 1, 0), Vector3(0), std::nullopt, 0.25f);
    platform::LogCapture log;
    engine.Step(0.25);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "broken holder"));
    // The parent is set and the flight removed before the callback runs, so a throwing callback
    // cannot leave the thing half arrived or make it arrive twice.
    EXPECT_EQ(first->Parent(), owner->transform());
    EXPECT_FALSE(manager->Contains(first.get()));
    // The exception ends the manager's work for this frame. The second flight is kept and lands in
    // the next one.
    EXPECT_TRUE(manager->Contains(second.get()));
    engine.Step(0.25);
    EXPECT_EQ(second->Parent(), owner->transform());
    EXPECT_EQ(manager->TaskCount(), 0);
}

}  // namespace
