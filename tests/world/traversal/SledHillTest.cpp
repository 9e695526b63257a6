#include <gtest/gtest.h>

#include "economy/constructions/BuildableConstruction.h"
#include "frame/pool/ObjectsPool.h"
#include "platform/core/Resources.h"
#include "player/units/OnTriggerObserver.h"
#include "tests/world/traversal/TraversalTestKit.h"
#include "world/routing/LandscapeZonesAnchorSearcher.h"
#include "world/traversal/SledHill.h"

#include <vector>

namespace {

using namespace traversal_test;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;
using player_test::Who;
using State = SledHill::State;

// A hill of zone 1 along +x: the way down boards at x 0 and slides from x 1 to x 6, stepping off at x 7 into zone 2;
// the way up (no exit zone of its own) boards at x 12 and rides from x 11 back to x 2.
class SledHillTest : public TraversalTest {
protected:
    static Transform* Point(GameObject* root, float x, float yaw) {
        auto* go = GameObject::Create("Point");
        go->transform()->SetParent(root->transform(), false);
        go->transform()->SetPositionAndRotation({x, 0.02f, 0}, platform::Euler(0, yaw, 0));
        return go->transform();
    }
    static OnTriggerObserver* Trigger(GameObject* root, float x) {
        auto* observer = AddPart<OnTriggerObserver>(root, {x, 0, 0});
        auto* box = observer->gameObject()->AddComponent<platform::BoxCollider>();
        box->SetCenter({0, 1, 0});
        box->SetIsTrigger(true);
        return observer;
    }
    // Below `site` when given: the hill wakes only once the site is switched on.
    SledHill* MakeHill(bool withConstruction = false, float prepare = 0.5f, GameObject* site = nullptr) {
        MakeBuilding("Hill", {0, 0, 0}, Zone(1), [&](GameObject* root) {
            if (site) root->transform()->SetParent(site->transform(), false);
            if (withConstruction) construction = root->AddComponent<BuildableConstruction>();
            hill = AddPart<SledHill>(root);
            hill->slidePrefab = platform::Resources::Load<platform::Template>("Sled");
            hill->down = {Trigger(root, 0),   prepare,           0.5f, 0.2f, Point(root, 1, 90),
                          Point(root, 6, 90), Point(root, 7, 90)};
            hill->down.exitZone = Zone(2);
            hill->up = {Trigger(root, 12),     prepare, 0.5f, 0.2f, Point(root, 11, -90), Point(root, 2, -90),
                        Point(root, 1.5f, -90)};
        });
        Frames(1);
        return hill;
    }
    static PlayerMovement* Rider(float x, bool allowed = true) {
        PlayerMovement* m = MakeUnit(Who::Player, {x, 0.02f, 0}, Zone(1));
        m->GetComponent<UnitMovementStatesController>()->allowSledHill = allowed;
        return m;
    }
    static bool Held(PlayerMovement* m) { return m->DisableUpdates.Value(); }
    // The sleds standing on the hill (the only children of its object): those waiting at its starts and those
    // under riders.
    int SledsOut() const {
        int count = 0;
        for (Transform* child : hill->transform()->children())
            count += child->gameObject()->activeSelf() ? 1 : 0;
        return count;
    }
    State StateOf(PlayerMovement* m) const { return hill->StateOf(m->transform()); }

    player_test::UpgradesFixture upgrades;
    bool sledWritten = (upgrades.folders.resources.Write("Sled.json", R"({"object": {"name": "Sled"}})"), true);
    SledHill* hill = nullptr;
    BuildableConstruction* construction = nullptr;
};

// Down the hill: drawn to the start, sliding to the end, stepping off to the finish in the way's exit zone; held
// from boarding to the end, and walking on from the finish afterwards.
TEST_F(SledHillTest, RideDownGoesThroughItsPhasesIntoTheExitZone) {
    MakeHill();
    PlayerMovement* rider = Rider(-1.5f);
    rider->SetInputDirection({1, 0, 0});
    std::vector<State> seen;
    for (int i = 0; i < 150; ++i) {
        engine.Step(DT);
        const State s = StateOf(rider);
        if (seen.empty() || seen.back() != s) seen.push_back(s);
        if (s != State::NoN) {
            EXPECT_TRUE(Held(rider));
        }
        if (s == State::NoN && seen.size() > 1) break;
    }
    rider->SetInputDirection({0, 0, 0});
    EXPECT_EQ(seen, (std::vector<State>{State::NoN, State::ToDownPrepare, State::ToDownProgress, State::ToDownEnding,
                                        State::NoN}));
    EXPECT_FALSE(Held(rider));
    EXPECT_EQ(ZoneOf(rider), Zone(2));
    Frames(10);
    EXPECT_NEAR(rider->transform()->position().x, 7, 0.1f) << "goes on from the finish";
}

// The way up has no exit zone: the rider lands in the zone of the hill's building.
TEST_F(SledHillTest, AWayWithoutExitZoneLandsInTheHillsZone) {
    MakeHill();
    PlayerMovement* rider = Rider(13.5f);
    rider->GetComponent<InLandscapeZoneCharacter>()->landscapeZoneConfig = Zone(3);
    rider->SetInputDirection({-1, 0, 0});
    ASSERT_TRUE(FramesUntil([&] { return StateOf(rider) == State::ToUpEnding; }, 200));
    rider->SetInputDirection({0, 0, 0});
    EXPECT_EQ(ZoneOf(rider), Zone(1));
    ASSERT_TRUE(FramesUntil([&] { return !Held(rider); }, 50));
    EXPECT_NEAR(rider->transform()->position().x, 1.5f, 0.1f);
}

// Units without the permission, or without permissions at all, walk through the trigger.
TEST_F(SledHillTest, UnitsNotAllowedOnSledHillsAreIgnored) {
    MakeHill();
    PlayerMovement* refused = Rider(-1.5f, false);
    PlayerMovement* bare = player_test::MakeCharacter(Who::Other, {-1.5f, 0.02f, 2});
    for (PlayerMovement* m : {refused, bare})
        m->SetInputDirection({1, 0, 0});
    Frames(60);
    for (PlayerMovement* m : {refused, bare}) {
        EXPECT_EQ(StateOf(m), State::NoN);
        EXPECT_FALSE(Held(m));
        EXPECT_GT(m->transform()->position().x, 1);
    }
}

// Each rider takes the sled waiting at the start, and a new one is put there as he slides off; a used sled goes
// back to the pool after the ending.
TEST_F(SledHillTest, TwoRidersInARowEachGetTheirOwnSled) {
    MakeHill();
    Transform* first = hill->WaitingSlide(true);
    ASSERT_NE(first, nullptr);
    PlayerMovement* a = Rider(-1.5f);
    a->SetInputDirection({1, 0, 0});
    ASSERT_TRUE(FramesUntil([&] { return StateOf(a) == State::ToDownProgress; }, 100));
    a->SetInputDirection({0, 0, 0});
    Transform* second = hill->WaitingSlide(true);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    Frames(3);
    EXPECT_NEAR(first->position().x, a->transform()->position().x, 0.25f) << "rides under the first, a frame behind";

    PlayerMovement* b = Rider(-1.5f);
    b->SetInputDirection({1, 0, 0});
    ASSERT_TRUE(FramesUntil([&] { return StateOf(b) == State::ToDownProgress; }, 100));
    b->SetInputDirection({0, 0, 0});
    Frames(3);
    EXPECT_NEAR(second->position().x, b->transform()->position().x, 0.25f) << "the second rides the next sled";
    ASSERT_TRUE(FramesUntil([&] { return StateOf(a) == State::NoN && StateOf(b) == State::NoN; }, 100));
    Frames(20);
    EXPECT_GE(ObjectsPool::CachedCount(hill->slidePrefab), 1) << "the used sleds are back in the pool";
    EXPECT_TRUE(!first->gameObject()->activeSelf() || hill->WaitingSlide(true) == first) << "or waiting again";
}

// A new sled grows after a delay and over a time of the prepare time, at most 0.2 s each.
TEST_F(SledHillTest, NewSledsGrowAfterTheirDelay) {
    struct Case {
        float prepare;
        float grow;
    };
    for (const Case c : {Case{0.1f, 0.1f}, Case{0.5f, 0.2f}}) {
        SCOPED_TRACE(c.prepare);
        MakeHill(false, c.prepare);
        Transform* sled = hill->WaitingSlide(true);
        ASSERT_NE(sled, nullptr);
        Frames(static_cast<int>(c.grow / DT) - 1);
        EXPECT_NEAR(sled->localScale().x, 0, 1e-4f) << "still waiting";
        Frames(static_cast<int>(c.grow / DT) + 2);
        EXPECT_NEAR(sled->localScale().x, 1, 1e-4f);
        platform::Destroy(hill->GetComponentInParent<Building>()->gameObject());
        Frames(1);
    }
}

// On a construction the sleds come only once it is built.
TEST_F(SledHillTest, SledsWaitForTheConstruction) {
    MakeHill(true);
    Frames(5);
    EXPECT_FALSE(hill->IsInited());
    EXPECT_EQ(hill->WaitingSlide(true), nullptr);
    construction->Activate(false);
    EXPECT_TRUE(hill->IsInited());
    EXPECT_NE(hill->WaitingSlide(true), nullptr);
    EXPECT_NE(hill->WaitingSlide(false), nullptr);
}

// A rider on a hill's way when the hill comes to be, switched on by its site while he stands in its trigger or
// built while he rides: he is carried through to the exit zone and let go, and the hill ends with one sled waiting
// at each start and no other left standing.
TEST_F(SledHillTest, ARiderOnTheHillAsItComesToBeIsCarriedThrough) {
    enum class Comes { SwitchedOnUnderHim, BuiltWhileHeBoards, BuiltWhileHeSlides };
    for (const Comes comes : {Comes::SwitchedOnUnderHim, Comes::BuiltWhileHeBoards, Comes::BuiltWhileHeSlides}) {
        SCOPED_TRACE(static_cast<int>(comes));
        GameObject* site = GameObject::Create("Site");
        site->SetActive(false);
        PlayerMovement* rider = nullptr;
        if (comes == Comes::SwitchedOnUnderHim) {
            MakeHill(false, 0.5f, site);
            rider = Rider(0);  // in the trigger of the way down
            Frames(5);
            EXPECT_EQ(StateOf(rider), State::NoN) << "the hill is off";
            site->SetActive(true);
        } else {
            site->SetActive(true);
            MakeHill(true, 0.5f, site);
            rider = Rider(-1.5f);
            rider->SetInputDirection({1, 0, 0});
            const State building = comes == Comes::BuiltWhileHeBoards ? State::ToDownPrepare : State::ToDownProgress;
            ASSERT_TRUE(FramesUntil([&] { return StateOf(rider) == building; }, 100));
            rider->SetInputDirection({0, 0, 0});
            construction->Activate(false);
        }
        ASSERT_TRUE(FramesUntil([&] { return StateOf(rider) == State::ToDownEnding; }, 200)) << "rides down";
        ASSERT_TRUE(FramesUntil([&] { return StateOf(rider) == State::NoN && !Held(rider); }, 100));
        EXPECT_EQ(ZoneOf(rider), Zone(2));
        EXPECT_NEAR(rider->transform()->position().x, 7, 0.1f);
        Frames(20);  // the used sled shrinks away
        EXPECT_NE(hill->WaitingSlide(true), nullptr);
        EXPECT_NE(hill->WaitingSlide(false), nullptr);
        EXPECT_EQ(SledsOut(), 2);
        platform::Destroy(site);
        platform::Destroy(rider->gameObject());
        Frames(1);
    }
}

// Routes lead over the hill between its two exit zones, to the start of the way that leaves the unit's zone.
TEST_F(SledHillTest, RoutesLeadToTheWayOutOfTheUnitsZone) {
    MakeHill();
    hill->up.exitZone = Zone(3);
    auto* target = GameObject::Create("Target");
    struct Case {
        LandscapeZoneConfig* from;
        LandscapeZoneConfig* to;
        Transform* lead;
    };
    for (const Case c : {Case{Zone(2), Zone(3), hill->up.start.Get()}, Case{Zone(3), Zone(2), hill->down.start.Get()},
                         Case{Zone(2), Zone(0), target->transform()}}) {
        PlayerMovement* unit = Rider(-5);
        unit->GetComponent<InLandscapeZoneCharacter>()->landscapeZoneConfig = c.from;
        LandscapeZonesAnchorSearcher searcher({hill->GetComponentInParent<Building>()}, unit->transform());
        EXPECT_EQ(searcher.GetClosestTransformToPlayer(target->transform(), c.to), c.lead);
        platform::Destroy(unit->gameObject());
    }
}

// A hill switched off mid-ride (the level ends) lets its rider go with no hold left on him.
TEST_F(SledHillTest, ARideCutShortLeavesNoLock) {
    MakeHill();
    PlayerMovement* rider = Rider(-1.5f);
    rider->SetInputDirection({1, 0, 0});
    ASSERT_TRUE(FramesUntil([&] { return StateOf(rider) == State::ToDownProgress; }, 100));
    rider->SetInputDirection({0, 0, 0});
    hill->gameObject()->SetActive(false);
    EXPECT_FALSE(Held(rider));
    EXPECT_EQ(StateOf(rider), State::NoN);
}

}  // namespace
